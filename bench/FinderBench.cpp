#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/GamePositions.h"
#include "opponent/ComputerChoice.h"
#include "referee/Fours.h"

namespace zumeko {
namespace {

// One call per iteration, taking the positions in turn, so that the time per
// iteration is the time per position.
template <typename Finder>
void OverGamePositions(benchmark::State& state, Finder find) {
  const std::vector<Board> positions = GamePositions();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(find(positions[next]));
    next = next + 1 == positions.size() ? 0 : next + 1;
  }
  state.counters["positions"] = static_cast<double>(positions.size());
}

void ComputerChoice(benchmark::State& state) { OverGamePositions(state, ChooseComputerColumn); }
BENCHMARK(ComputerChoice);

void RefereeScan(benchmark::State& state) { OverGamePositions(state, FindFours); }
BENCHMARK(RefereeScan);

}  // namespace
}  // namespace zumeko
