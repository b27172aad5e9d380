#pragma once

#include <cstddef>
#include <cstdint>

#include "model/Board.h"
#include "model/Line.h"

namespace zumeko {

// One scan of the computer's rule list, as data: the lines it looks at and
// in which order, the sum a line must have, and which of its cells may be
// played. Every scan of the list runs through the same code (PlayedColumn).

// The lines a scan looks at: their direction from the anchor (the first
// cell) and how many cells they hold.
struct LineShape {
  Direction direction;
  int length;
};

constexpr LineShape Vertical(int length) { return {kDownward, length}; }
constexpr LineShape Horizontal(int length) { return {kRightward, length}; }
constexpr LineShape DownLeft(int length) { return {kDownLeft, length}; }
constexpr LineShape DownRight(int length) { return {kDownRight, length}; }
inline constexpr LineShape kSingleCell{{0, 0}, 1};

// One of the two nested loops over the anchors; both count upwards.
struct AnchorLoop {
  enum class Axis : std::uint8_t { Column, Row };
  Axis axis;
  int first;
  int last;
};

constexpr AnchorLoop Columns(int first, int last) { return {AnchorLoop::Axis::Column, first, last}; }
constexpr AnchorLoop Rows(int first, int last) { return {AnchorLoop::Axis::Row, first, last}; }

// What a cell of a matching line must be for its column to be played. The
// cells are tried in line order and the first that passes is played; a
// line none of whose cells passes is passed over.
enum class CellTest : std::uint8_t {
  None,                         // the line's column is played at once
  Empty,                        // the disc may come to rest below the cell
  EmptyAndSupported,            // the disc comes to rest in the cell itself
  EmptyAndSupportedExceptLast,  // as EmptyAndSupported, but the last cell need only be empty
};

struct Scan {
  CellCode sum;  // a line matches when its cells add up to exactly this
  LineShape line;
  AnchorLoop outer;
  AnchorLoop inner;
  CellTest test;

  // The line anchored where the outer loop stands at `outer_value` and the
  // inner one at `inner_value`.
  constexpr Line LineAt(int outer_value, int inner_value) const {
    const bool columns_outside = outer.axis == AnchorLoop::Axis::Column;
    return {columns_outside ? outer_value : inner_value, columns_outside ? inner_value : outer_value, line.direction,
            line.length};
  }

  // Whether the line's cell at `cell` is played only when supported.
  constexpr bool NeedsSupport(int cell) const {
    return test == CellTest::EmptyAndSupported ||
           (test == CellTest::EmptyAndSupportedExceptLast && cell != line.length - 1);
  }
};

// Whether `scan` reads only cells on the board: every line lies on it, and
// every cell tested for support has a row below it. A scan without a cell
// test must look along one column, whose column it then plays.
constexpr bool StaysOnTheBoard(const Scan& scan) {
  if (scan.line.length < 1 || scan.line.length > kLineLength) return false;
  if (scan.outer.axis == scan.inner.axis) return false;
  if (scan.test == CellTest::None && scan.line.direction.column_step != 0) return false;
  if (scan.outer.first > scan.outer.last || scan.inner.first > scan.inner.last) return false;
  for (int outer = scan.outer.first; outer <= scan.outer.last; ++outer) {
    for (int inner = scan.inner.first; inner <= scan.inner.last; ++inner) {
      const Line line = scan.LineAt(outer, inner);
      for (int cell = 0; cell < line.length; ++cell) {
        const int column = line.ColumnAt(cell);
        const int row = line.RowAt(cell);
        if (!IsColumn(column) || !IsRow(row)) return false;
        if (scan.NeedsSupport(cell) && row == kRowCount) return false;
      }
    }
  }
  return true;
}

// Whether the cell at `cell` of a matching line may be played.
constexpr bool Passes(const Scan& scan, const Board& board, const Line& line, int cell) {
  if (scan.test == CellTest::None) return true;
  const int column = line.ColumnAt(cell);
  const int row = line.RowAt(cell);
  if (!board.IsEmpty(column, row)) return false;
  // A disc dropped into the column comes to rest in an empty cell exactly
  // when the cell below it is occupied.
  return !scan.NeedsSupport(cell) || !board.IsEmpty(column, row + 1);
}

namespace scan_detail {

// The sum of the line whose first cell is `anchor` and whose cells lie
// `step` apart in board order.
template <int kLength>
constexpr CellCode SumAlong(const CellCode* anchor, std::ptrdiff_t step) {
  CellCode sum = anchor[0];
  if constexpr (kLength > 1) sum += anchor[step];
  if constexpr (kLength > 2) sum += anchor[2 * step];
  if constexpr (kLength > 3) sum += anchor[3 * step];
  return sum;
}

// PlayedColumn for a scan whose lines hold kLength cells. The anchors of
// each loop, like the cells of each line, lie a fixed distance apart in
// board order, so the scan walks the board's cells by those distances.
template <int kLength>
constexpr int PlayedColumn(const Scan& scan, const Board& board) {
  const int cell_step = IndexStep(scan.line.direction);
  const int outer_step = scan.outer.axis == AnchorLoop::Axis::Column ? kNextColumnStep : kNextRowStep;
  const int inner_step = scan.inner.axis == AnchorLoop::Axis::Column ? kNextColumnStep : kNextRowStep;
  const Line first = scan.LineAt(scan.outer.first, scan.inner.first);
  const CellCode* outer_anchor = board.Cells().data() + CellIndex(first.column, first.row);
  for (int outer = scan.outer.first; outer <= scan.outer.last; ++outer, outer_anchor += outer_step) {
    const CellCode* anchor = outer_anchor;
    for (int inner = scan.inner.first; inner <= scan.inner.last; ++inner, anchor += inner_step) {
      if (SumAlong<kLength>(anchor, cell_step) != scan.sum) continue;
      const Line line = scan.LineAt(outer, inner);
      for (int cell = 0; cell < kLength; ++cell) {
        if (Passes(scan, board, line, cell)) return line.ColumnAt(cell);
      }
    }
  }
  return 0;
}

}  // namespace scan_detail

// The column `scan` plays on the board, or 0 when no line passes. The
// line's length is made a constant, so that a line's sum is written out
// cell by cell: a loop over the cells of each line makes the whole rule
// list three times slower.
// Only for scans that stay on the board.
constexpr int PlayedColumn(const Scan& scan, const Board& board) {
  switch (scan.line.length) {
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
