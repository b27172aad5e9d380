// Input given while a disc falls waits in the X server's queue, as a user's
// does, and must be handled in its order before the tick that fell due
// meanwhile: the order cases of the game's queue, played on a fresh window
// under the real event loop, with the event dispatcher the environment
// selects (QT_NO_GLIB=1 or not). Clicks and keys go through XTest; a screen
// reader's press comes, as Qt's bridge makes it, through the marker's
// accessible interface.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <string>

#include "GameOnXFixture.h"
#include "core/Timing.h"
#include "model/BoardText.h"
#include "support/CaseName.h"
#include "support/OrderCases.h"

namespace zumeko {
namespace {

using testing::UserInput;

class InputOrderTest : public testing::GameOnXFixture, public ::testing::WithParamInterface<testing::OrderCase> {
 protected:
  // Clicks land in the middle of their spot; the second click of a
  // double-click comes soon enough after the first for X to make it one.
  void Give(testing::XInputScript& script, const testing::TimedInput& timed) {
    const UserInput& input = timed.input;
    switch (input.kind) {
      case UserInput::Kind::Click:
      case UserInput::Kind::DoubleClick:
        script.Click(timed.at, OnScreen(input.Spot()));
        return;
      case UserInput::Kind::Key:
        script.Key(timed.at, XK_0 + static_cast<unsigned long>(input.Column()));
        return;
      case UserInput::Kind::NewGameKey:
        script.Key(timed.at, XK_n, {XK_Control_L});
        return;
      case UserInput::Kind::ReaderPress:
        ReaderPress(timed.at, input.Column());
        return;
    }
  }
};

TEST_P(InputOrderTest, InputGivenDuringAMoveGoesBeforeTheTickDueMeanwhile) {
  const testing::OrderCase& c = GetParam();
  SetUpBoard(c.board);
  testing::HistoryRecorder recorder(window_, bridged_.Bridge());
  testing::XInputScript script;
  for (const testing::TimedInput& timed : c.inputs) Give(script, timed);

  PlayAndSettle(script);
  SCOPED_TRACE(WhenItCame(script, recorder));

  EXPECT_EQ(recorder.history, c.history);
  EXPECT_EQ(ToText(state_.board), c.board_after);
  EXPECT_EQ(state_.player_turn, c.player_turn_after);
  EXPECT_EQ(state_.player_score, c.player_score);
  EXPECT_EQ(state_.computer_score, 0);
  EXPECT_EQ(Caption(Side::Player), std::to_string(c.player_score));
  EXPECT_EQ(Caption(Side::Computer), "0");
  // A tick held for the input is dropped by a new game among it: the next
  // one comes a full period after it.
  if (recorder.tick_after_new_game) {
    EXPECT_GE(*recorder.tick_after_new_game, kTickInterval.count() - 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Input, InputOrderTest, ::testing::ValuesIn(testing::OrderCases()), testing::CaseName{});

// Both of Qt's dispatchers on Linux are run: the default one on glib, and
// its own with QT_NO_GLIB=1. This makes sure the environment took effect.
TEST(EventDispatcherTest, IsTheOneTheEnvironmentAsksFor) {
  const std::string name = QAbstractEventDispatcher::instance()->metaObject()->className();
  const bool glib = name.find("Glib") != std::string::npos;
  EXPECT_EQ(glib, qEnvironmentVariableIsEmpty("QT_NO_GLIB")) << name;
}

}  // namespace
}  // namespace zumeko
