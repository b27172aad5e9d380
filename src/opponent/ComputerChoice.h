#pragma once

#include <string_view>

#include "model/Board.h"

namespace zumeko {

// The column the computer plays and the scan of its rule list that chose it.
struct ComputerChoice {
  int column = 0;         // 1 to 9; 0 when no scan plays
  std::string_view rule;  // "A1" ... "F2", "H"; empty when no scan plays

  friend constexpr bool operator==(const ComputerChoice&, const ComputerChoice&) = default;
};

// Runs the computer's rule list over `board`: the first scan that finds a
// column to play decides. No look-ahead and no memory, so the same board
// always gives the same choice. Allocates nothing.
ComputerChoice ChooseComputerColumn(const Board& board);

}  // namespace zumeko
