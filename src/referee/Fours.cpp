#include "referee/Fours.h"

namespace zumeko {

Fours FindFours(const Board& board) {
  Fours fours;
  for (const ScanPass& pass : kScanPasses) {
    for (int column = pass.first_column; column <= pass.last_column; ++column) {
      for (int row = pass.first_row; row <= pass.last_row; ++row) {
        const Line line{column, row, pass.direction, kLineLength};
        const CellCode sum = line.Sum(board);
        // Four of the computer's discs is tested first.
        if (sum == kFourOfComputer) {
          fours.Add({Side::Computer, pass.number, line});
        } else if (sum == kFourOfPlayer) {
          fours.Add({Side::Player, pass.number, line});
        }
      }
    }
  }
  return fours;
}

}  // namespace zumeko
