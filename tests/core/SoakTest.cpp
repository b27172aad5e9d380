// Long random runs of the real game logic on the virtual clock: clicks on any
// of the 18 markers (a hidden marker takes no click, as in the window), ticks
// and new games, checking after every event what must always hold between
// events. A failure names its seed and the shortest run of events found that
// still fails. Set ZUMEKO_SOAK_RUNS for a longer run by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Game.h"
#include "model/BoardText.h"
#include "referee/Fours.h"
#include "support/RecordingScreen.h"

namespace zumeko {
namespace {

struct Event {
  enum class Kind { Click, Tick, NewGame } kind;
  Component marker;  // of a click

  std::string Describe() const {
    switch (kind) {
      case Kind::Click:
        return "click " + std::string(marker.ObjectName());
      case Kind::Tick:
        return "tick";
      case Kind::NewGame:
        return "Opnieuw";
    }
    return {};
  }
};

class SoakRun {
 public:
  SoakRun() {
    screen_.SetLogging(false);
    game_.FormCreate();
  }

  // What went wrong, or nothing.
  std::optional<std::string> Play(const std::vector<Event>& events) {
    for (std::size_t index = 0; index < events.size(); ++index) {
      const GameState before = state_;
      Apply(events[index]);
      if (std::optional<std::string> fault = Check(before, events[index])) {
        return "after event " + std::to_string(index + 1) + " (" + events[index].Describe() + "): " + *fault +
               "\n  board " + ToText(state_.Board);
      }
    }
    return std::nullopt;
  }

 private:
  void Apply(const Event& event) {
    switch (event.kind) {
      case Event::Kind::Click:
        if (!screen_.IsVisible(event.marker)) return;  // nothing there to click
        if (event.marker.side() == Side::Player) {
          game_.PlayerColumnClick(event.marker.column());
        } else {
          game_.ComputerColumnClick(event.marker.column());
        }
        return;
      case Event::Kind::Tick:
        screen_.RunNextTick(game_);
        return;
      case Event::Kind::NewGame:
        game_.SpeedButton1Click();
        return;
    }
  }

  std::optional<std::string> Check(const GameState& before, const Event& event) const {
    const Board& board = state_.Board;
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 2; row <= kRowCount; ++row) {
        if (!board.IsEmpty(column, row - 1) && board.IsEmpty(column, row)) {
          return "column " + std::to_string(column) + " has a gap under a disc";
        }
      }
    }

    const bool over = !state_.GameActive;
    std::array<bool, kComponentCount> blinking{};
    if (over) {
      for (const Four& four : FindFours(board)) {
        for (int index = 0; index < 4; ++index) {
          blinking[static_cast<std::size_t>(
              Component::Disc(four.side, four.window.ColumnAt(index), four.window.RowAt(index)).Index())] = true;
        }
      }
    }
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) {
        for (const Side side : kSides) {
          const Component disc = Component::Disc(side, column, row);
          const bool holds = board.At(column, row) == DiscCode(side);
          if (screen_.IsVisible(disc) != holds && !blinking[static_cast<std::size_t>(disc.Index())]) {
            return std::string(disc.ObjectName()) + (holds ? " is hidden" : " is shown");
          }
        }
      }
    }

    if (state_.PlayerMarkersShown != state_.PlayerTurn) return "PlayerMarkersShown differs from PlayerTurn";
    for (int column = 1; column <= kColumnCount; ++column) {
      if (screen_.IsVisible(Component::Marker(Side::Player, column)) != state_.PlayerMarkersShown ||
          screen_.IsVisible(Component::Marker(Side::Computer, column)) == state_.PlayerMarkersShown) {
        return "the markers over column " + std::to_string(column) + " disagree with PlayerMarkersShown";
      }
    }

    if (!before.GameActive && event.kind != Event::Kind::NewGame && !(before.Board == board)) {
      return "a cell changed after the game was over";
    }
    if (state_.ScoreCounted != over) return "ScoreCounted is not set exactly when the game is over";
    if (over != (state_.PlayerWon || state_.ComputerWon)) return "the game is over without a winner";

    const bool ended_now = before.GameActive && over;
    const int player_gain = ended_now && state_.PlayerWon ? 1 : 0;
    const int computer_gain = ended_now && state_.ComputerWon ? 1 : 0;
    if (state_.PlayerScore != before.PlayerScore + player_gain ||
        state_.ComputerScore != before.ComputerScore + computer_gain) {
      return "the scores went from " + std::to_string(before.PlayerScore) + ":" + std::to_string(before.ComputerScore) +
             " to " + std::to_string(state_.PlayerScore) + ":" + std::to_string(state_.ComputerScore);
    }
    return std::nullopt;
  }

  GameState state_{};
  testing::RecordingScreen screen_;
  Game game_{state_, screen_};
};

std::vector<Event> RandomEvents(std::uint32_t seed, std::size_t count) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> column(1, kColumnCount);
  std::vector<Event> events;
  events.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    const int roll = percent(random);
    if (roll < 2) {
      events.push_back({Event::Kind::NewGame, {}});
    } else if (roll < 40) {
      events.push_back({Event::Kind::Tick, {}});
    } else {
      // Mostly the red markers, as a user plays; the green ones now and then.
      const Side side = roll < 85 ? Side::Player : Side::Computer;
      events.push_back({Event::Kind::Click, Component::Marker(side, column(random))});
    }
  }
  return events;
}

// Drops events one at a time for as long as the run still fails.
std::vector<Event> Shrink(std::vector<Event> events) {
  for (std::size_t index = 0; index < events.size();) {
    std::vector<Event> shorter = events;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(index));
    if (SoakRun().Play(shorter)) {
      events = std::move(shorter);
    } else {
      ++index;
    }
  }
  return events;
}

int RunsWanted() {
  const char* runs = std::getenv("ZUMEKO_SOAK_RUNS");
  return runs ? std::atoi(runs) : 1000;
}

TEST(SoakTest, EveryEventLeavesTheGameSound) {
  constexpr std::size_t kEventsPerRun = 400;
  const int runs = RunsWanted();
  for (int run = 0; run < runs; ++run) {
    const auto seed = static_cast<std::uint32_t>(run);
    const std::vector<Event> events = RandomEvents(seed, kEventsPerRun);
    if (const std::optional<std::string> fault = SoakRun().Play(events)) {
      std::string shortest;
      for (const Event& event : Shrink(events)) shortest += "\n  " + event.Describe();
      FAIL() << "seed " << seed << ": " << *fault << "\nshortest failing run:" << shortest;
    }
  }
}

}  // namespace
}  // namespace zumeko
