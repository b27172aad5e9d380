#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace zumeko {

inline constexpr int kColumnCount = 9;  // column 1 is the leftmost
inline constexpr int kRowCount = 6;     // row 1 is the top row, row 6 the bottom
inline constexpr int kCellCount = kColumnCount * kRowCount;

// A line of up to four cells sums to p + 10 * q for p player discs and
// q computer discs, so the plain sum of a line tells what it holds.
using CellCode = std::int32_t;
inline constexpr CellCode kEmptyCell = 0;
inline constexpr CellCode kPlayerDisc = 1;
inline constexpr CellCode kComputerDisc = 10;

constexpr bool IsColumn(int column) { return column >= 1 && column <= kColumnCount; }
constexpr bool IsRow(int row) { return row >= 1 && row <= kRowCount; }

// The 54 cell codes in board order: column after column, each column from
// row 1 (top) down to row 6 (bottom).
using BoardCells = std::array<CellCode, kCellCount>;

// The 9 x 6 grid of cell codes, stored in board order.
class Board {
 public:
  constexpr CellCode At(int column, int row) const { return cells_[IndexOf(column, row)]; }
  constexpr bool IsEmpty(int column, int row) const { return At(column, row) == kEmptyCell; }
  constexpr void Set(int column, int row, CellCode code) { cells_[IndexOf(column, row)] = code; }
  constexpr const BoardCells& Cells() const { return cells_; }

  // Empties every cell, in board order.
  constexpr void Clear() {
    for (CellCode& cell : cells_) cell = kEmptyCell;
  }

  friend constexpr bool operator==(const Board&, const Board&) = default;

 private:
  static constexpr std::size_t IndexOf(int column, int row) {
    assert(IsColumn(column) && IsRow(row));
    return static_cast<std::size_t>(column - 1) * std::size_t{kRowCount} + static_cast<std::size_t>(row - 1);
  }

  BoardCells cells_{};
};

// The row in which a disc dropped into `column` comes to rest, or 0 when the
// column is full. Every cell is examined and the last empty one wins, so on a
// board no game can reach (a gap under a disc) the lowest gap is the answer.
constexpr int FindDropRow(const Board& board, int column) {
  int drop_row = 0;
  for (int row = 1; row <= kRowCount; ++row) {
    if (board.IsEmpty(column, row)) drop_row = row;
  }
  return drop_row;
}

}  // namespace zumeko
