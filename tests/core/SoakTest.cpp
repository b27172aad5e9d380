// Long random runs of the real game on the virtual clock, through its event
// queue: clicks on any marker spot and on "Opnieuw", double-clicks, keys,
// Ctrl+N and screen readers' presses, at random moments, so that they land
// during both sides' moves, between them and during the blink, while the
// ticks come from the game timer. Whenever no handler runs, what must always
// hold is checked. A failure names its seed and the shortest run of input
// found that still fails. Set ZUMEKO_SOAK_RUNS for a longer run by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/EventQueue.h"
#include "core/Game.h"
#include "model/BoardText.h"
#include "referee/Fours.h"
#include "support/RecordingScreen.h"

namespace zumeko {
namespace {

using namespace std::chrono_literals;
using testing::UserInput;

struct TimedInput {
  Moment at;
  UserInput input;

  std::string Describe() const {
    std::string what;
    switch (input.kind) {
      case UserInput::Kind::Click:
        what = "click " + std::string(input.Spot().ObjectName());
        break;
      case UserInput::Kind::DoubleClick:
        what = "double-click " + std::string(input.Spot().ObjectName());
        break;
      case UserInput::Kind::Key:
        what = "key " + std::to_string(input.Column());
        break;
      case UserInput::Kind::NewGameKey:
        what = "Ctrl+N";
        break;
      case UserInput::Kind::ReaderPress:
        what = "reader presses column " + std::to_string(input.Column());
        break;
    }
    return std::to_string(at.count()) + " ms: " + what;
  }
};

class SoakRun {
 public:
  SoakRun() {
    screen_.Attach(events_);
    game_.Start();
  }

  // What went wrong, or nothing.
  std::optional<std::string> Play(const std::vector<TimedInput>& inputs) {
    for (const TimedInput& timed : inputs) screen_.Schedule(timed.at, timed.input);
    const Moment end = (inputs.empty() ? 0ms : inputs.back().at) + 3s;
    std::optional<std::string> fault;
    screen_.RunUntil(end, [&](bool running) {
      if (!fault && !running) fault = Check();
    });
    if (fault)
      *fault += "\n  board " + ToText(state_.board) + "\n  at " + std::to_string(screen_.Now().count()) + " ms";
    return fault;
  }

 private:
  std::optional<std::string> Check() {
    const Board& board = state_.board;
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 2; row <= kRowCount; ++row) {
        if (!board.IsEmpty(column, row - 1) && board.IsEmpty(column, row)) {
          return "column " + std::to_string(column) + " has a gap under a disc";
        }
      }
    }

    // Every shown disc is on the board, and every disc on the board is shown
    // but those of a blinking four.
    std::array<bool, kComponentCount> blinking{};
    if (!state_.game_active) {
      for (const Four& four : FindFours(board)) {
        for (int index = 0; index < kLineLength; ++index) {
          blinking[static_cast<std::size_t>(
              Component::Disc(four.side, four.line.ColumnAt(index), four.line.RowAt(index)).Index())] = true;
        }
      }
    }
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) {
        for (const Side side : kSides) {
          const Component disc = Component::Disc(side, column, row);
          const bool holds = board.At(column, row) == DiscCode(side);
          if (screen_.IsVisible(disc) && !holds) return std::string(disc.ObjectName()) + " is shown";
          if (holds && !screen_.IsVisible(disc) && !blinking[static_cast<std::size_t>(disc.Index())]) {
            return std::string(disc.ObjectName()) + " is hidden";
          }
        }
      }
    }

    // Exactly one side's markers are shown, and they say whose turn it is.
    if (state_.player_markers_shown != state_.player_turn) return "player_markers_shown differs from player_turn";
    for (int column = 1; column <= kColumnCount; ++column) {
      if (screen_.IsVisible(Component::Marker(Side::Player, column)) != state_.player_markers_shown ||
          screen_.IsVisible(Component::Marker(Side::Computer, column)) == state_.player_markers_shown) {
        return "the markers over column " + std::to_string(column) + " disagree with player_markers_shown";
      }
    }

    // A game's result is counted once, when it ends.
    const bool over = !state_.game_active;
    if (state_.score_counted != over) return "score_counted is not set exactly when the game is over";
    if (over != (state_.player_won || state_.computer_won)) return "the game is over without a winner";
    const bool ended_now = was_active_ && over;
    const int player_gain = ended_now && state_.player_won ? 1 : 0;
    const int computer_gain = ended_now && state_.computer_won ? 1 : 0;
    if (state_.player_score != player_score_ + player_gain ||
        state_.computer_score != computer_score_ + computer_gain) {
      return "the scores went from " + std::to_string(player_score_) + ":" + std::to_string(computer_score_) + " to " +
             std::to_string(state_.player_score) + ":" + std::to_string(state_.computer_score);
    }
    was_active_ = state_.game_active;
    player_score_ = state_.player_score;
    computer_score_ = state_.computer_score;

    // Nothing moves after "Opnieuw" until the user plays: no disc of the game
    // it ended goes on falling, and the computer does not answer it.
    const std::vector<std::string>& history = screen_.History();
    for (; seen_ < history.size(); ++seen_) {
      if (history[seen_] == "Opnieuw") {
        fresh_game_ = true;
      } else if (fresh_game_ && history[seen_][0] != 'r') {
        return "\"" + history[seen_] + "\" after Opnieuw, before the player's move";
      } else {
        fresh_game_ = false;
      }
    }
    if (fresh_game_ && !(board == Board{})) return "the board is not empty after Opnieuw";
    screen_.ClearLog();
    return std::nullopt;
  }

  GameState state_{};
  testing::RecordingScreen screen_;
  Game game_{state_, screen_};
  EventQueue events_{game_, screen_};
  bool was_active_ = true;
  int player_score_ = 0;
  int computer_score_ = 0;
  std::size_t seen_ = 0;
  bool fresh_game_ = false;
};

std::vector<TimedInput> RandomInputs(std::uint32_t seed, std::size_t count) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> column(1, kColumnCount);
  // Mostly within a move of each other; now and then a pause of a few ticks.
  std::uniform_int_distribution<int> gap_ms(0, 900);
  std::vector<TimedInput> inputs;
  inputs.reserve(count);
  Moment at = 0ms;
  for (std::size_t index = 0; index < count; ++index) {
    at += Moment(gap_ms(random) * (percent(random) < 10 ? 3 : 1));
    const int roll = percent(random);
    const Component spot = Component::Marker(Side::Player, column(random));
    UserInput input = UserInput::Click(spot);
    if (roll < 2) {
      input = UserInput::Click(Component::NewGameButton());
    } else if (roll < 3) {
      input = UserInput::NewGameKey();
    } else if (roll < 10) {
      input = UserInput::DoubleClick(spot);
    } else if (roll < 35) {
      input = UserInput::Key(spot.column());
    } else if (roll < 45) {
      input = UserInput::ReaderPress(spot.column());
    }
    inputs.push_back({at, input});
  }
  return inputs;
}

// Drops input one at a time for as long as the run still fails.
std::vector<TimedInput> Shrink(std::vector<TimedInput> inputs) {
  for (std::size_t index = 0; index < inputs.size();) {
    std::vector<TimedInput> shorter = inputs;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(index));
    if (SoakRun().Play(shorter)) {
      inputs = std::move(shorter);
    } else {
      ++index;
    }
  }
  return inputs;
}

int RunsWanted() {
  const char* runs = std::getenv("ZUMEKO_SOAK_RUNS");
  return runs ? std::atoi(runs) : 300;
}

TEST(SoakTest, InputAtAnyMomentLeavesTheGameSound) {
  constexpr std::size_t kInputsPerRun = 200;
  const int runs = RunsWanted();
  for (int run = 0; run < runs; ++run) {
    const auto seed = static_cast<std::uint32_t>(run);
    const std::vector<TimedInput> inputs = RandomInputs(seed, kInputsPerRun);
    if (const std::optional<std::string> fault = SoakRun().Play(inputs)) {
      std::string shortest;
      for (const TimedInput& timed : Shrink(inputs)) shortest += "\n  " + timed.Describe();
      FAIL() << "seed " << seed << ": " << *fault << "\nshortest failing input:" << shortest;
    }
  }
}

}  // namespace
}  // namespace zumeko
