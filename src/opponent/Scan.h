#pragma once

#include <cstdint>
#include <string_view>

#include "model/Board.h"

namespace zumeko {

// One scan of the computer's rule list, as data: the windows it looks at and
// in which order, the sum a window must have, and which of its cells may be
// played. Every scan of the list runs through the same code (PlayedColumn).

// A straight run of cells, listed from its anchor (its first cell).
struct Window {
  int column_step;
  int row_step;
  int length;
};

constexpr Window Vertical(int length) { return {0, 1, length}; }     // from the top cell down
constexpr Window Horizontal(int length) { return {1, 0, length}; }   // from the left cell rightwards
constexpr Window DownLeft(int length) { return {-1, 1, length}; }    // from the upper right end
constexpr Window DownRight(int length) { return {1, 1, length}; }    // from the upper left end
inline constexpr Window kSingleCell{0, 0, 1};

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
  std::string_view rule;
  CellCode sum;  // a window matches when its cells add up to exactly this
  Window window;
  AnchorLoop outer;
  AnchorLoop inner;
  CellTest test;
};

// The column `scan` plays on `board`, or 0 when no window passes.
int PlayedColumn(const Scan& scan, const Board& board);

// Whether `scan` reads only cells on the board: every window lies on it, and
// every cell tested for support has a row below it. A scan without a cell
// test must look along one column, whose column it then plays.
constexpr bool StaysOnTheBoard(const Scan& scan) {
  if (scan.outer.axis == scan.inner.axis) return false;
  if (scan.test == CellTest::None && scan.window.column_step != 0) return false;
  const AnchorLoop& columns = scan.outer.axis == AnchorLoop::Axis::Column ? scan.outer : scan.inner;
  const AnchorLoop& rows = scan.outer.axis == AnchorLoop::Axis::Row ? scan.outer : scan.inner;
  if (columns.first > columns.last || rows.first > rows.last) return false;
  for (int anchor_column = columns.first; anchor_column <= columns.last; ++anchor_column) {
    for (int anchor_row = rows.first; anchor_row <= rows.last; ++anchor_row) {
      for (int index = 0; index < scan.window.length; ++index) {
        const int column = anchor_column + index * scan.window.column_step;
        const int row = anchor_row + index * scan.window.row_step;
        if (!IsColumn(column) || !IsRow(row)) return false;
        const bool last = index == scan.window.length - 1;
        const bool needs_support = scan.test == CellTest::EmptyAndSupported ||
                                   (scan.test == CellTest::EmptyAndSupportedExceptLast && !last);
        if (needs_support && row == kRowCount) return false;
      }
    }
  }
  return true;
}

}  // namespace zumeko
