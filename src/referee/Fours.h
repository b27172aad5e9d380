#pragma once

#include <array>
#include <cstddef>

#include "model/Board.h"
#include "model/Line.h"
#include "model/Side.h"

namespace zumeko {

inline constexpr CellCode kFourOfComputer = LineSum(Side::Computer, kLineLength);  // 40
inline constexpr CellCode kFourOfPlayer = LineSum(Side::Player, kLineLength);      // 4

// A line of four discs of one side, as the scan found it.
struct Four {
  Side side;
  int pass;  // 1 to 4, see kScanPasses
  Line line;
};

// The scan takes its lines in four passes, always all four, in this order.
// Within a pass the anchor column is the outer loop and the anchor row the
// inner one, both ascending. Each of the 99 lines of four on the board is in
// exactly one pass, and no line reaches outside the board.
struct ScanPass {
  int number;
  Direction direction;
  int first_column, last_column;
  int first_row, last_row;
};

// The last anchors from which a line of four still ends on the board.
inline constexpr int kLastAnchorColumn = kColumnCount - kLineLength + 1;  // 6
inline constexpr int kLastAnchorRow = kRowCount - kLineLength + 1;        // 3

inline constexpr std::array<ScanPass, 4> kScanPasses = {{
    {1, kDownLeft, kLineLength, kColumnCount, 1, kLastAnchorRow},
    {2, kDownRight, 1, kLastAnchorColumn, 1, kLastAnchorRow},
    {3, kRightward, 1, kLastAnchorColumn, 1, kRowCount},
    {4, kDownward, 1, kColumnCount, 1, kLastAnchorRow},
}};

inline constexpr std::size_t kLinesOfFour = 99;

// The fours on a board, in scan order. Holds them in place: finding them
// allocates nothing.
class Fours {
 public:
  void Add(const Four& four) { items_[size_++] = four; }
  const Four* begin() const { return items_.data(); }
  const Four* end() const { return items_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<Four, kLinesOfFour> items_;  // only the first size_ are set
  std::size_t size_ = 0;
};

// Every line of four that holds four discs of one side, in scan order.
Fours FindFours(const Board& board);

}  // namespace zumeko
