#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "model/Component.h"
#include "model/GameState.h"
#include "model/Refusal.h"
#include "sound/Cue.h"

namespace zumeko {

// The cues of one happening, in the order to play them.
class Cues {
 public:
  static constexpr std::size_t kMost = 3;  // a new game, a disc, a result

  void Add(const Cue& cue) { cues_[count_++] = cue; }
  const Cue* begin() const { return cues_.data(); }
  const Cue* end() const { return cues_.data() + count_; }
  std::size_t size() const { return count_; }

 private:
  std::array<Cue, kMost> cues_{};
  std::size_t count_ = 0;
};

// What is heard when a handler has ended and the window shows `after`, where
// it showed `before` at the end of the last: a new game, once its handler has
// emptied the board, if "Opnieuw" was pressed; the disc that landed, in its
// cell, whether or not it makes four; and the result, as the banner shows,
// the win of the player if the player won, the loss otherwise.
Cues HandlerEndCues(const GameState& before, const GameState& after, bool new_game_pressed);

// What is heard when a press has had its turn: a move the player pressed for
// and the game refused, at once, in its column. A press of a hidden marker
// is not heard: a click there does nothing either.
std::optional<Cue> PressCue(Component target, std::optional<Refusal> refusal);

}  // namespace zumeko
