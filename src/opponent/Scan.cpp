#include "opponent/Scan.h"

#include <cassert>

namespace zumeko {
namespace {

// A disc dropped into the column comes to rest in an empty cell exactly when
// the cell below it is occupied (or it is on the bottom row, which no support
// test asks about).
bool IsSupported(const Board& board, int column, int row) {
  assert(row < kRowCount);
  return !board.IsEmpty(column, row + 1);
}

bool Passes(CellTest test, const Board& board, int column, int row, bool last) {
  switch (test) {
    case CellTest::None:
      return true;
    case CellTest::Empty:
      return board.IsEmpty(column, row);
    case CellTest::EmptyAndSupported:
      return board.IsEmpty(column, row) && IsSupported(board, column, row);
    case CellTest::EmptyAndSupportedExceptLast:
      return board.IsEmpty(column, row) && (last || IsSupported(board, column, row));
  }
  return false;
}

// The column of the first cell of the window anchored at (column, row) that
// passes the scan's test, or 0 when the window does not match or no cell passes.
int PlayedColumnInWindow(const Scan& scan, const Board& board, int column, int row) {
  const Window& window = scan.window;
  CellCode sum = 0;
  for (int index = 0; index < window.length; ++index) {
    sum += board.At(column + index * window.column_step, row + index * window.row_step);
  }
  if (sum != scan.sum) return 0;
  for (int index = 0; index < window.length; ++index) {
    const int cell_column = column + index * window.column_step;
    const int cell_row = row + index * window.row_step;
    if (Passes(scan.test, board, cell_column, cell_row, index == window.length - 1)) return cell_column;
  }
  return 0;
}

}  // namespace

int PlayedColumn(const Scan& scan, const Board& board) {
  const bool columns_outside = scan.outer.axis == AnchorLoop::Axis::Column;
  for (int outer = scan.outer.first; outer <= scan.outer.last; ++outer) {
    for (int inner = scan.inner.first; inner <= scan.inner.last; ++inner) {
      const int column = columns_outside ? outer : inner;
      const int row = columns_outside ? inner : outer;
      if (const int played = PlayedColumnInWindow(scan, board, column, row); played != 0) return played;
    }
  }
  return 0;
}

}  // namespace zumeko
