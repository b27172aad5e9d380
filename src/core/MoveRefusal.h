#pragma once

#include <optional>

#include "model/GameState.h"
#include "model/Refusal.h"

namespace zumeko {

// Why a move into `column` is refused, if it is: the game is over, or the
// column is full. A refused move changes nothing at all.
constexpr std::optional<Refusal> MoveRefusal(const GameState& state, int column) {
  if (!state.game_active) return Refusal::GameOver;
  if (!state.board.HasRoom(column)) return Refusal::ColumnFull;
  return std::nullopt;
}

// Whether every move is refused: the game is over, or the board is full.
constexpr bool EveryMoveRefused(const GameState& state) { return !state.game_active || state.board.IsFull(); }

}  // namespace zumeko
