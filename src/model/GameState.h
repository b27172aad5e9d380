#pragma once

#include <cstdint>

#include "model/Board.h"

namespace zumeko {

// The whole state of the game: one instance per process, zeroed when it is
// made, given its starting values by FormCreate. The scores are never reset.
struct GameState {
  // The game's name for the board; within this struct the name then means the
  // member, so the type is written with its namespace.
  zumeko::Board Board{};
  bool PlayerMarkersShown{};  // the red markers are the shown set; flipped by every drop
  bool GameActive{};          // moves are accepted; cleared when a four is found
  bool ComputerWon{};
  bool PlayerWon{};
  bool PlayerTurn{};    // false: the computer moves at the next tick
  bool ScoreCounted{};  // this game's result is in the scores
  std::int32_t PlayerScore{};
  std::int32_t ComputerScore{};
};

}  // namespace zumeko
