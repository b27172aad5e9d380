#include "bench/GamePositions.h"

#include <random>

#include "model/Side.h"
#include "opponent/ComputerChoice.h"
#include "referee/Fours.h"

namespace zumeko {
namespace {

constexpr int kGameCount = 400;
constexpr std::mt19937::result_type kSeed = 2024;

void Drop(Board& board, int column, Side side) { board.Set(column, board.FindDropRow(column), DiscCode(side)); }

}  // namespace

std::vector<Board> GamePositions() {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> any_column(1, kColumnCount);
  std::vector<Board> positions;
  for (int game = 0; game < kGameCount; ++game) {
    Board board;
    while (FindFours(board).empty() && !board.IsFull()) {
      int column = any_column(random);
      while (!board.HasRoom(column)) column = column % kColumnCount + 1;  // the next column with room
      Drop(board, column, Side::Player);
      positions.push_back(board);
      if (!FindFours(board).empty()) break;
      const int answer = ChooseComputerColumn(board).column;
      if (answer == 0) break;
      Drop(board, answer, Side::Computer);
      positions.push_back(board);
    }
  }
  return positions;
}

}  // namespace zumeko
