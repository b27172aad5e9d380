#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/Board.h"
#include "model/Window.h"

namespace zumeko {

// One scan of the computer's rule list, as data: the windows it looks at and
// in which order, the sum a window must have, and which of its cells may be
// played. Every scan of the list runs through the same code (PlayedColumn).

// The windows a scan looks at: their direction from the anchor (the first
// cell) and how many cells they hold.
struct WindowShape {
  Direction direction;
  int length;
};

constexpr WindowShape Vertical(int length) { return {kDownward, length}; }
constexpr WindowShape Horizontal(int length) { return {kRightward, length}; }
constexpr WindowShape DownLeft(int length) { return {kDownLeft, length}; }
constexpr WindowShape DownRight(int length) { return {kDownRight, length}; }
inline constexpr WindowShape kSingleCell{{0, 0}, 1};

// One of the two nested loops over the anchors; both count upwards.
struct AnchorLoop {
  enum class Axis : std::uint8_t { Column, Row };
  Axis axis;
  int first;
  int last;
};

constexpr AnchorLoop Columns(int first, int last) { return {AnchorLoop::Axis::Column, first, last}; }
constexpr AnchorLoop Rows(int first, int last) { return {AnchorLoop::Axis::Row, first, last}; }

// What a cell of a matching window must be for its column to be played. The
// cells are tried in window order and the first that passes is played; a
// window none of whose cells passes is passed over.
enum class CellTest : std::uint8_t {
  None,                         // the window's column is played at once
  Empty,                        // the disc may come to rest below the cell
  EmptyAndSupported,            // the disc comes to rest in the cell itself
  EmptyAndSupportedExceptLast,  // as EmptyAndSupported, but the last cell need only be empty
};

struct Scan {
  CellCode sum;  // a window matches when its cells add up to exactly this
  WindowShape window;
  AnchorLoop outer;
  AnchorLoop inner;
  CellTest test;
};

// Whether `scan` reads only cells on the board: every window lies on it, and
// every cell tested for support has a row below it. A scan without a cell
// test must look along one column, whose column it then plays.
constexpr bool StaysOnTheBoard(const Scan& scan) {
  if (scan.outer.axis == scan.inner.axis) return false;
  if (scan.test == CellTest::None && scan.window.direction.column_step != 0) return false;
  const AnchorLoop& columns = scan.outer.axis == AnchorLoop::Axis::Column ? scan.outer : scan.inner;
  const AnchorLoop& rows = scan.outer.axis == AnchorLoop::Axis::Row ? scan.outer : scan.inner;
  if (columns.first > columns.last || rows.first > rows.last) return false;
  for (int anchor_column = columns.first; anchor_column <= columns.last; ++anchor_column) {
    for (int anchor_row = rows.first; anchor_row <= rows.last; ++anchor_row) {
      for (int cell = 0; cell < scan.window.length; ++cell) {
        const int column = anchor_column + cell * scan.window.direction.column_step;
        const int row = anchor_row + cell * scan.window.direction.row_step;
        if (!IsColumn(column) || !IsRow(row)) return false;
        const bool last = cell == scan.window.length - 1;
        const bool needs_support =
            scan.test == CellTest::EmptyAndSupported || (scan.test == CellTest::EmptyAndSupportedExceptLast && !last);
        if (needs_support && row == kRowCount) return false;
      }
    }
  }
  return true;
}

// The scans walk the board's cells in board order, where the cells of a
// window lie a fixed distance apart and the cell below a cell is the next one.
namespace scan_detail {

constexpr int IndexOf(int column, int row) { return (column - 1) * kRowCount + (row - 1); }
constexpr int ColumnOf(int index) { return index / kRowCount + 1; }
constexpr CellCode At(const BoardCells& cells, int index) { return cells[static_cast<std::size_t>(index)]; }

// A disc dropped into the column comes to rest in an empty cell exactly when
// the cell below it is occupied.
constexpr bool IsSupported(const BoardCells& cells, int index) {
  assert(index % kRowCount != kRowCount - 1 && "the bottom row has no cell below");
  return At(cells, index + 1) != kEmptyCell;
}

constexpr bool Passes(CellTest test, const BoardCells& cells, int index, bool last) {
  const bool empty = At(cells, index) == kEmptyCell;
  switch (test) {
    case CellTest::None:
      return true;
    case CellTest::Empty:
      return empty;
    case CellTest::EmptyAndSupported:
      return empty && IsSupported(cells, index);
    case CellTest::EmptyAndSupportedExceptLast:
      return empty && (last || IsSupported(cells, index));
  }
  return false;
}

// The sum of the window from `anchor`, written out cell by cell rather than
// left to the optimiser to unroll.
template <int kCellStep, int... kCell>
constexpr CellCode WindowSum(const BoardCells& cells, int anchor, std::integer_sequence<int, kCell...>) {
  return (At(cells, anchor + kCell * kCellStep) + ...);
}

}  // namespace scan_detail

// The column `kScan` plays on the board, or 0 when no window passes. The scan
// is a template argument so that its loops and window are compile-time
// constants.
template <Scan kScan>
constexpr int PlayedColumn(const BoardCells& cells) {
  using namespace scan_detail;
  static_assert(StaysOnTheBoard(kScan), "a scan reads only cells on the board");
  constexpr WindowShape kWindow = kScan.window;
  constexpr int kCellStep = kWindow.direction.column_step * kRowCount + kWindow.direction.row_step;
  constexpr bool kColumnsOutside = kScan.outer.axis == AnchorLoop::Axis::Column;
  for (int outer = kScan.outer.first; outer <= kScan.outer.last; ++outer) {
    for (int inner = kScan.inner.first; inner <= kScan.inner.last; ++inner) {
      const int anchor = kColumnsOutside ? IndexOf(outer, inner) : IndexOf(inner, outer);
      const CellCode sum = WindowSum<kCellStep>(cells, anchor, std::make_integer_sequence<int, kWindow.length>{});
      if (sum != kScan.sum) continue;
      for (int cell = 0; cell < kWindow.length; ++cell) {
        const int index = anchor + cell * kCellStep;
        if (Passes(kScan.test, cells, index, cell == kWindow.length - 1)) return ColumnOf(index);
      }
    }
  }
  return 0;
}

}  // namespace zumeko
