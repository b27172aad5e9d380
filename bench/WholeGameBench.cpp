#include <benchmark/benchmark.h>

#include <random>

#include "core/Game.h"
#include "support/RecordingScreen.h"

namespace zumeko {
namespace {

// Whole games on the virtual clock, each from the player's first click to
// the blinking four (or a full board) and "Opnieuw": the player clicks the
// red marker of a random column whenever it is shown, and the ticks run the
// referee and the computer's answers.
void WholeGame(benchmark::State& state) {
  GameState game_state{};
  testing::RecordingScreen screen;
  screen.SetLogging(false);
  Game game(game_state, screen);
  game.FormCreate();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> any_column(1, kColumnCount);
  const auto tick = [&] { screen.RunNextTick(game); };

  long moves = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < kCellCount && game_state.GameActive; ++turn) {
      if (game_state.PlayerTurn) {
        game.PlayerColumnClick(any_column(random));
        ++moves;
      }
      tick();
    }
    for (int blink = 0; blink < 4; ++blink) tick();
    game.SpeedButton1Click();
  }
  state.counters["player_clicks_per_game"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
  state.counters["virtual_seconds_per_game"] =
      benchmark::Counter(static_cast<double>(screen.Now().count()) / 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeGame);

}  // namespace
}  // namespace zumeko
