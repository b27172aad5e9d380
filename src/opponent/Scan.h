#pragma once

#include <cstddef>
#include <cstdint>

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

  // The window anchored where the outer loop stands at `outer_value` and the
  // inner one at `inner_value`.
  constexpr Window WindowAt(int outer_value, int inner_value) const {
    const bool columns_outside = outer.axis == AnchorLoop::Axis::Column;
    return {columns_outside ? outer_value : inner_value, columns_outside ? inner_value : outer_value, window.direction,
            window.length};
  }

  // Whether the window's cell at `cell` is played only when supported.
  constexpr bool NeedsSupport(int cell) const {
    return test == CellTest::EmptyAndSupported ||
           (test == CellTest::EmptyAndSupportedExceptLast && cell != window.length - 1);
  }
};

// Whether `scan` reads only cells on the board: every window lies on it, and
// every cell tested for support has a row below it. A scan without a cell
// test must look along one column, whose column it then plays.
constexpr bool StaysOnTheBoard(const Scan& scan) {
  if (scan.window.length < 1 || scan.window.length > kLineLength) return false;
  if (scan.outer.axis == scan.inner.axis) return false;
  if (scan.test == CellTest::None && scan.window.direction.column_step != 0) return false;
  if (scan.outer.first > scan.outer.last || scan.inner.first > scan.inner.last) return false;
  for (int outer = scan.outer.first; outer <= scan.outer.last; ++outer) {
    for (int inner = scan.inner.first; inner <= scan.inner.last; ++inner) {
      const Window window = scan.WindowAt(outer, inner);
      for (int cell = 0; cell < window.length; ++cell) {
        const int column = window.ColumnAt(cell);
        const int row = window.RowAt(cell);
        if (!IsColumn(column) || !IsRow(row)) return false;
        if (scan.NeedsSupport(cell) && row == kRowCount) return false;
      }
    }
  }
  return true;
}

// Whether the cell at `cell` of a matching window may be played.
constexpr bool Passes(const Scan& scan, const Board& board, const Window& window, int cell) {
  if (scan.test == CellTest::None) return true;
  const int column = window.ColumnAt(cell);
  const int row = window.RowAt(cell);
  if (!board.IsEmpty(column, row)) return false;
  // A disc dropped into the column comes to rest in an empty cell exactly
  // when the cell below it is occupied.
  return !scan.NeedsSupport(cell) || !board.IsEmpty(column, row + 1);
}

namespace scan_detail {

// The sum of the window whose first cell is `anchor` and whose cells lie
// `step` apart in board order.
template <int kLength>
constexpr CellCode WindowSum(const CellCode* anchor, std::ptrdiff_t step) {
  CellCode sum = anchor[0];
  if constexpr (kLength > 1) sum += anchor[step];
  if constexpr (kLength > 2) sum += anchor[2 * step];
  if constexpr (kLength > 3) sum += anchor[3 * step];
  return sum;
}

// PlayedColumn for a scan whose windows hold kLength cells. The anchors of
// each loop, like the cells of each window, lie a fixed distance apart in
// board order, so the scan walks the board's cells by those distances.
template <int kLength>
constexpr int PlayedColumn(const Scan& scan, const Board& board) {
  const int cell_step = IndexStep(scan.window.direction);
  const int outer_step = scan.outer.axis == AnchorLoop::Axis::Column ? kNextColumnStep : kNextRowStep;
  const int inner_step = scan.inner.axis == AnchorLoop::Axis::Column ? kNextColumnStep : kNextRowStep;
  const Window first = scan.WindowAt(scan.outer.first, scan.inner.first);
  const CellCode* outer_anchor = board.Cells().data() + CellIndex(first.column, first.row);
  for (int outer = scan.outer.first; outer <= scan.outer.last; ++outer, outer_anchor += outer_step) {
    const CellCode* anchor = outer_anchor;
    for (int inner = scan.inner.first; inner <= scan.inner.last; ++inner, anchor += inner_step) {
      if (WindowSum<kLength>(anchor, cell_step) != scan.sum) continue;
      const Window window = scan.WindowAt(outer, inner);
      for (int cell = 0; cell < kLength; ++cell) {
        if (Passes(scan, board, window, cell)) return window.ColumnAt(cell);
      }
    }
  }
  return 0;
}

}  // namespace scan_detail

// The column `scan` plays on the board, or 0 when no window passes. The
// window's length is made a constant, so that a window's sum is written out
// cell by cell: a loop over the cells of each window makes the whole rule
// list three times slower.
// Only for scans that stay on the board.
constexpr int PlayedColumn(const Scan& scan, const Board& board) {
  switch (scan.window.length) {
    case 1:
      return scan_detail::PlayedColumn<1>(scan, board);
    case 2:
      return scan_detail::PlayedColumn<2>(scan, board);
    case 3:
      return scan_detail::PlayedColumn<3>(scan, board);
    default:
      return scan_detail::PlayedColumn<4>(scan, board);
  }
}

}  // namespace zumeko
