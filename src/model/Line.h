#pragma once

#include "model/Board.h"

namespace zumeko {

// The step from one cell of a straight line to the next (row 1 at the top).
struct Direction {
  int column_step;
  int row_step;
};

inline constexpr Direction kDownward{0, +1};
inline constexpr Direction kRightward{+1, 0};
inline constexpr Direction kDownLeft{-1, +1};   // from the upper right down to the lower left
inline constexpr Direction kDownRight{+1, +1};  // from the upper left down to the lower right

// The distance in board order from one cell of a line to the next.
constexpr int IndexStep(Direction direction) {
  return direction.column_step * kNextColumnStep + direction.row_step * kNextRowStep;
}

// A run of cells in one straight line, named by its anchor (its first cell)
// and listed from it.
struct Line {
  int column;  // the anchor's
  int row;
  Direction direction;
  int length;

  constexpr int ColumnAt(int index) const { return column + index * direction.column_step; }
  constexpr int RowAt(int index) const { return row + index * direction.row_step; }

  // The plain sum of the cell codes, which tells what the line holds.
  constexpr CellCode Sum(const Board& board) const {
    CellCode sum = 0;
    for (int index = 0; index < length; ++index) sum += board.At(ColumnAt(index), RowAt(index));
    return sum;
  }
};

}  // namespace zumeko
