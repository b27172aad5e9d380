#pragma once

#include <cstdint>

#include "model/Side.h"

namespace zumeko {

// One sound the game plays: a disc of a side landing in its cell, the result
// of a game as the player takes it, a move refused in a column, a new game.
// A small value, handed from the window's thread to the sound's.
struct Cue {
  enum class Kind : std::uint8_t { Disc, Win, Loss, Refused, NewGame };

  static constexpr Cue Disc(Side side, int column, int row) { return {Kind::Disc, side, column, row}; }
  static constexpr Cue Win() { return {Kind::Win, Side::Player, 0, 0}; }
  static constexpr Cue Loss() { return {Kind::Loss, Side::Computer, 0, 0}; }
  static constexpr Cue Refused(int column) { return {Kind::Refused, Side::Player, column, 0}; }
  static constexpr Cue NewGame() { return {Kind::NewGame, Side::Player, 0, 0}; }

  Kind kind;
  Side side;   // whose disc; for the others, not heard
  int column;  // where a disc lands or a move is refused; 0 for the others
  int row;     // where a disc lands; 0 for the others

  friend constexpr bool operator==(const Cue&, const Cue&) = default;
};

}  // namespace zumeko
