#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "model/Board.h"
#include "opponent/ComputerChoice.h"

namespace zumeko {
namespace {

constexpr int kGameCount = 200;
constexpr std::mt19937::result_type kSeed = 2024;

// Every position at which the computer is to move, from games in which the
// player drops discs into random columns with room and the computer answers
// by its rule list, each game until the board is full. The same every run.
std::vector<Board> ComputerTurnPositions() {
  std::mt19937 random(kSeed);
  std::vector<Board> positions;
  for (int game = 0; game < kGameCount; ++game) {
    Board board;
    while (true) {
      std::vector<int> open_columns;
      for (int column = 1; column <= kColumnCount; ++column) {
        if (board.IsEmpty(column, 1)) open_columns.push_back(column);
      }
      if (open_columns.empty()) break;
      std::uniform_int_distribution<std::size_t> pick(0, open_columns.size() - 1);
      const int player_column = open_columns[pick(random)];
      board.Set(player_column, FindDropRow(board, player_column), kPlayerDisc);

      positions.push_back(board);
      const int computer_column = ChooseComputerColumn(board).column;
      if (computer_column == 0) break;
      board.Set(computer_column, FindDropRow(board, computer_column), kComputerDisc);
    }
  }
  return positions;
}

// One choice per iteration, taking the positions in turn, so the time per
// iteration is the time per position.
void ChooseOverGamePositions(benchmark::State& state) {
  const std::vector<Board> positions = ComputerTurnPositions();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseComputerColumn(positions[next]));
    next = next + 1 == positions.size() ? 0 : next + 1;
  }
  state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(ChooseOverGamePositions);

}  // namespace
}  // namespace zumeko
