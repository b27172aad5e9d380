#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace zumeko {

inline constexpr int kColumnCount = 9;  // column 1 is the leftmost
inline constexpr int kRowCount = 6;     // row 1 is the top row, row 6 the bottom
inline constexpr int kCellCount = kColumnCount * kRowCount;

// Four discs of one side in a straight line win.
inline constexpr int kLineLength = 4;

// A line of up to four cells sums to p + 10 * q for p player discs and
// q computer discs, so the plain sum of a line tells what it holds.
using CellCode = std::int32_t;
inline constexpr CellCode kEmptyCell = 0;
inline constexpr CellCode kPlayerDisc = 1;
inline constexpr CellCode kComputerDisc = 10;

namespace board_detail {

constexpr bool EveryLineSumTellsWhatTheLineHolds() {
  for (int player = 0; player <= kLineLength; ++player) {
    for (int computer = 0; player + computer <= kLineLength; ++computer) {
      for (int other_player = 0; other_player <= kLineLength; ++other_player) {
        for (int other_computer = 0; other_player + other_computer <= kLineLength; ++other_computer) {
          const bool same_discs = player == other_player && computer == other_computer;
          const bool same_sum = player * kPlayerDisc + computer * kComputerDisc ==
                                other_player * kPlayerDisc + other_computer * kComputerDisc;
          if (same_sum != same_discs) return false;
        }
      }
    }
  }
  return true;
}

}  // namespace board_detail

// The referee and the opponent judge a line by its sum alone.
static_assert(board_detail::EveryLineSumTellsWhatTheLineHolds(), "no two mixes of up to four discs sum alike");

constexpr bool IsColumn(int column) { return column >= 1 && column <= kColumnCount; }
constexpr bool IsRow(int row) { return row >= 1 && row <= kRowCount; }

// A cell's place in board order, the order in which the board stores its
// cells: column after column, each column from the top row down.
//
//            column 1   column 2  ...  column 9
//   row 1        0          6            48
//   row 2        1          7            49
//    ...
//   row 6        5         11            53
//
// So the cell below a cell is the next one, and the cell to its right lies
// kRowCount further on.
constexpr int CellIndex(int column, int row) {
  assert(IsColumn(column) && IsRow(row));
  return (column - 1) * kRowCount + (row - 1);
}

// The distance in board order from a cell to the one below it and to the one
// on its right.
inline constexpr int kNextRowStep = CellIndex(1, 2) - CellIndex(1, 1);
inline constexpr int kNextColumnStep = CellIndex(2, 1) - CellIndex(1, 1);

// The 54 cell codes in board order.
using BoardCells = std::array<CellCode, kCellCount>;

// The 9 x 6 grid of cell codes. Discs fill a column from row 6 upward.
class Board {
 public:
  constexpr CellCode At(int column, int row) const { return cells_[Slot(column, row)]; }
  constexpr bool IsEmpty(int column, int row) const { return At(column, row) == kEmptyCell; }
  constexpr void Set(int column, int row, CellCode code) { cells_[Slot(column, row)] = code; }
  constexpr const BoardCells& Cells() const { return cells_; }

  // Whether a disc can still be dropped into the column: its top cell is empty.
  constexpr bool HasRoom(int column) const { return IsEmpty(column, 1); }

  // Whether no column has room.
  constexpr bool IsFull() const {
    for (int column = 1; column <= kColumnCount; ++column) {
      if (HasRoom(column)) return false;
    }
    return true;
  }

  // The row in which a disc dropped into `column` comes to rest, or 0 when
  // the column is full. Every cell is examined and the last empty one wins,
  // so on a board no game can reach (a gap under a disc) the lowest gap is
  // the answer.
  constexpr int FindDropRow(int column) const {
    int drop_row = 0;
    for (int row = 1; row <= kRowCount; ++row) {
      if (IsEmpty(column, row)) drop_row = row;
    }
    return drop_row;
  }

  // Empties every cell, in board order.
  constexpr void Clear() {
    for (CellCode& cell : cells_) cell = kEmptyCell;
  }

  friend constexpr bool operator==(const Board&, const Board&) = default;

 private:
  static constexpr std::size_t Slot(int column, int row) { return static_cast<std::size_t>(CellIndex(column, row)); }

  BoardCells cells_{};
};

}  // namespace zumeko
