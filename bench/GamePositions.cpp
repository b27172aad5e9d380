#include "bench/GamePositions.h"

#include <random>

#include "model/Side.h"
#include "opponent/ComputerChoice.h"
#include "referee/Fours.h"

namespace zumeko {
namespace {

constexpr int kGameCount = 400;
constexpr std::mt19937::result_type kSeed = 2024;

bool Drop(Board& board, int column, Side side) {
  const int row = FindDropRow(board, column);
  if (row == 0) return false;
  board.Set(column, row, DiscCode(side));
  return true;
}

}  // namespace

std::vector<Board> GamePositions() {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> any_column(1, kColumnCount);
  std::vector<Board> positions;
  for (int game = 0; game < kGameCount; ++game) {
    Board board;
    while (FindFours(board).empty()) {
      int column = any_column(random);
      for (int tries = 0; tries < kColumnCount && !board.IsEmpty(column, 1); ++tries) column = column % kColumnCount + 1;
      if (!Drop(board, column, Side::Player)) break;  // the board is full
      positions.push_back(board);
      if (!FindFours(board).empty()) break;
      const int answer = ChooseComputerColumn(board).column;
      if (answer == 0 || !Drop(board, answer, Side::Computer)) break;
      positions.push_back(board);
    }
  }
  return positions;
}

}  // namespace zumeko
