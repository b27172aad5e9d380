#pragma once

#include <cstdint>

#include "model/Board.h"

namespace zumeko {

// The whole state of the game: one instance per process, zeroed when it is
// made, given its starting values by Game::Start. The scores are never reset.
struct GameState {
  Board board{};
  bool player_markers_shown{};  // the red markers are the shown set; flipped by every drop
  bool game_active{};           // moves are accepted; cleared when a four is found
  bool computer_won{};
  bool player_won{};
  bool player_turn{};    // false: the computer moves at the next tick
  bool score_counted{};  // this game's result is in the scores
  std::int32_t player_score{};
  std::int32_t computer_score{};
};

}  // namespace zumeko
