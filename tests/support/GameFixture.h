#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/EventQueue.h"
#include "core/Game.h"
#include "core/Steps.h"
#include "model/GameState.h"
#include "support/Positions.h"
#include "support/RecordingScreen.h"

namespace zumeko::testing {

// A game right after start-up, on a recording screen with a virtual clock.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    screen_.Attach(events_);
    game_.Start();
  }

  // Puts a position on the board and forgets what setting it up recorded.
  void SetUpBoard(std::string_view text) {
    SetUpPosition(state_, screen_, text);
    screen_.ClearLog();
  }

  bool Shown(Component component) const { return screen_.IsVisible(component); }

  // Runs one of the game's handlers on its own, from its first step to its
  // last, as if nothing else happened meanwhile.
  void Run(Steps handler) {
    handler.Start(screen_.Now());
    while (!handler.Done()) {
      screen_.AdvanceTo(handler.NextDue());
      handler.Resume();
    }
  }

  // A press of the marker, handled in its turn, and the move it makes.
  void Press(Component marker) {
    events_.Arrive(Input::Press(marker));
    screen_.FinishHandler();
  }

  // Lets the event loop run until the next tick has been handled.
  void Tick() { screen_.RunNextTick(); }

  // Lets the event loop run for `duration`, handling the ticks that fall due.
  void Wait(std::chrono::milliseconds duration) { screen_.RunUntil(screen_.Now() + duration); }

  // Whether all nine markers of `side` are shown (or all hidden).
  bool MarkersShown(Side side, bool shown) const {
    for (int column = 1; column <= kColumnCount; ++column) {
      if (screen_.IsVisible(Component::Marker(side, column)) != shown) return false;
    }
    return true;
  }

  Moment NextTickDue() const { return game_.Timer().NextDue(); }

  GameState state_{};
  RecordingScreen screen_;
  Game game_{state_, screen_};
  EventQueue events_{game_, screen_};
};

// "<ms> <what> <name>" for each of the nine markers of `side`, column 1 to 9.
inline std::vector<std::string> MarkerLines(int ms, std::string_view what, Side side) {
  std::vector<std::string> lines;
  for (int column = 1; column <= kColumnCount; ++column) {
    lines.push_back(std::to_string(ms) + ' ' + std::string(what) + ' ' +
                    std::string(Component::Marker(side, column).ObjectName()));
  }
  return lines;
}

inline void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace zumeko::testing
