#include <benchmark/benchmark.h>

#include <random>

#include "core/EventQueue.h"
#include "core/Game.h"
#include "support/RecordingScreen.h"

namespace zumeko {
namespace {

// Whole games on the virtual clock, through the game's event queue, each from
// the player's first press to the blinking four (or a full board) and
// "Opnieuw": the player presses the red marker of a random column whenever it
// is shown, and the ticks run the referee and the computer's answers.
void WholeGame(benchmark::State& state) {
  GameState game_state{};
  testing::RecordingScreen screen;
  screen.SetLogging(false);
  Game game(game_state, screen);
  EventQueue events(game, screen);
  screen.Attach(events);
  game.Start();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> any_column(1, kColumnCount);

  long moves = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < kCellCount && game_state.game_active; ++turn) {
      if (game_state.player_turn) {
        events.Arrive(Input::Press(Component::Marker(Side::Player, any_column(random))));
        ++moves;
      }
      screen.RunNextTick();
    }
    for (int blink = 0; blink < 4; ++blink) screen.RunNextTick();
    events.Arrive(Input::Press(Component::NewGameButton()));
  }
  state.counters["player_clicks_per_game"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
  state.counters["virtual_seconds_per_game"] =
      benchmark::Counter(static_cast<double>(screen.Now().count()) / 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeGame);

}  // namespace
}  // namespace zumeko
