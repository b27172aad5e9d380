// The order of events, decided by the game's own queue, on the virtual clock:
// input given while a handler runs waits for its turn and is resolved then,
// against what is shown; a tick that falls due meanwhile comes after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MoveRefusal.h"
#include "model/BoardText.h"
#include "opponent/ComputerChoice.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"
#include "support/OrderCases.h"

namespace zumeko {
namespace {

using namespace std::chrono_literals;
using testing::UserInput;

constexpr const char* kEmptyBoard = "........./........./........./........./........./.........";

// Both markers of a column stand on one spot; a click there reaches the one
// shown when its turn comes.
UserInput ClickColumn(int column) { return UserInput::Click(Component::Marker(Side::Player, column)); }
UserInput ClickNewGame() { return UserInput::Click(Component::NewGameButton()); }

class EventOrderTest : public testing::GameFixture, public ::testing::WithParamInterface<testing::OrderCase> {};

// A first disc falls into row 6 for 800 ms, so a tick always falls due
// during it; the computer's answer to an empty column 4 falls into column 3
// for another 800 ms.
TEST_P(EventOrderTest, InputWaitsForItsTurnAndGoesBeforeATickDueMeanwhile) {
  const testing::OrderCase& c = GetParam();
  SetUpBoard(c.board);
  for (const testing::TimedInput& timed : c.inputs) screen_.Schedule(timed.at, timed.input);

  // Long enough for the last input's move, the computer's answer and a tick.
  screen_.RunUntil(c.inputs.back().at + 3s);

  EXPECT_EQ(screen_.History(), c.history);
  EXPECT_EQ(ToText(state_.board), c.board_after);
  EXPECT_EQ(state_.player_turn, c.player_turn_after);
  EXPECT_EQ(state_.player_score, c.player_score);
  EXPECT_EQ(state_.computer_score, 0);
  EXPECT_TRUE(events_.Idle());
}

INSTANTIATE_TEST_SUITE_P(Input, EventOrderTest, ::testing::ValuesIn(testing::OrderCases()), testing::CaseName{});

// A press that makes no move is reported with its reason, in its turn; the
// computer's own tries are not presses, and are not reported.
struct RefusalCase {
  const char* name;
  const char* board;
  bool game_active;
  Component pressed;
  const char* reported;  // empty: the press makes a move
};

void PrintTo(const RefusalCase& row, std::ostream* out) { testing::PrintCase(row, out); }

class PressRefusalTest : public testing::GameFixture, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  // The refusals reported so far.
  std::vector<std::string> Refusals() const {
    std::vector<std::string> refusals;
    for (const std::string& line : screen_.Log()) {
      if (line.find(" refused ") != std::string::npos) refusals.push_back(line);
    }
    return refusals;
  }
};

TEST_P(PressRefusalTest, IsReportedWithItsReason) {
  const RefusalCase& c = GetParam();
  SetUpBoard(c.board);
  state_.game_active = c.game_active;
  const Board before = state_.board;
  Press(c.pressed);
  const std::vector<std::string> refusals = Refusals();
  if (*c.reported == '\0') {
    EXPECT_TRUE(refusals.empty()) << refusals.front();
    EXPECT_FALSE(state_.board == before);
  } else {
    EXPECT_EQ(refusals, std::vector<std::string>{c.reported});
    EXPECT_EQ(state_.board, before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressRefusalTest,
    ::testing::Values(RefusalCase{"Taken", kEmptyBoard, true, Component::Marker(Side::Player, 4), ""},
                      RefusalCase{"AFullColumn", "...g...../...r...../...g...../...r...../...g...../...r.....", true,
                                  Component::Marker(Side::Player, 4), "0 refused Image25 full"},
                      RefusalCase{"AfterAFour", "........./........./........./........./........./rrrr.....", false,
                                  Component::Marker(Side::Player, 6), "0 refused Image39 over"},
                      // Over and full alike: the game's end is the reason.
                      RefusalCase{"AFullColumnAfterAFour",
                                  "...g...../...r...../...g...../...r...../...g...../rrrr.....", false,
                                  Component::Marker(Side::Player, 4), "0 refused Image25 over"},
                      RefusalCase{"AHiddenMarker", kEmptyBoard, true, Component::Marker(Side::Computer, 4),
                                  "0 refused Image87 hidden"}),
    testing::CaseName{});

// After the player's four the computer tries its column at every tick, and
// is refused as a press of that column would be; but only the press is
// reported.
TEST_F(PressRefusalTest, TheComputersTriesAreNotPresses) {
  SetUpBoard("........./........./........./........./........./rrrr.....");
  state_.player_turn = false;
  const int tried = ChooseComputerColumn(state_.board).column;
  ASSERT_NE(tried, 0) << "the computer has a column to try";
  Tick();
  ASSERT_FALSE(state_.game_active) << "the first tick's referee has found the four";
  ASSERT_FALSE(state_.player_turn) << "so the computer tries at every tick";
  ASSERT_EQ(MoveRefusal(state_, tried), Refusal::GameOver) << "and every try is refused";
  Tick();
  EXPECT_EQ(Refusals(), std::vector<std::string>{}) << "two tries are refused unreported";

  const Component marker = KeyTarget(screen_, tried);
  Press(marker);
  EXPECT_EQ(Refusals(), std::vector<std::string>{"1000 refused " + std::string(marker.ObjectName()) + " over"});
}

class TickOrderTest : public testing::GameFixture {};

TEST_F(TickOrderTest, ANewGameDropsAHeldTickAndTheNextComesAFullPeriodAfterIt) {
  screen_.Schedule(0ms, ClickColumn(4));
  screen_.Schedule(300ms, ClickNewGame());
  screen_.RunUntil(799ms);
  ASSERT_TRUE(game_.Timer().Held()) << "the tick due at 500 ms waits for the drop";
  screen_.RunUntil(800ms);
  EXPECT_FALSE(game_.Timer().Held());
  EXPECT_EQ(NextTickDue(), 1300ms);
}

// A tick held by a move runs as soon as the move has ended; the next is due
// a period after the held one was due, if that is still to come.
TEST_F(TickOrderTest, AfterAHeldTickTheNextKeepsThePeriodWhereItCan) {
  SetUpBoard("........./........./...r...../...g...../...r...../...g.....");
  screen_.Schedule(400ms, ClickColumn(4));  // lands in row 2 at 600 ms
  screen_.RunUntil(600ms);
  EXPECT_EQ(NextTickDue(), 1000ms);
  EXPECT_FALSE(state_.player_turn) << "the computer's answer began at 600 ms";
}

// The player's drop (400 to 1200 ms) and the computer's move made by hand
// right after it (to 2000 ms) let the ticks due at 500, 1000 and 1500 ms pass.
TEST_F(TickOrderTest, TicksMissedDuringALongHandlerAreNotMadeUp) {
  screen_.Schedule(400ms, ClickColumn(1));
  screen_.Schedule(500ms, ClickColumn(2));
  screen_.RunUntil(1999ms);
  ASSERT_TRUE(game_.Timer().Held());
  EXPECT_EQ(NextTickDue(), 500ms) << "the first tick to fall due is held, and no other";
  EXPECT_FALSE(screen_.AlarmDue(Alarm::Tick));
  screen_.RunUntil(2000ms);
  EXPECT_FALSE(game_.Timer().Held());
  EXPECT_EQ(screen_.AlarmDue(Alarm::Tick), 2500ms);
}

// Closing the window abandons a move where it stands: its parts are gone,
// and nothing runs after it, neither a step, nor waiting input, nor a tick.
TEST_F(TickOrderTest, AbandoningStopsEverything) {
  screen_.Schedule(0ms, ClickColumn(4));
  screen_.Schedule(900ms, ClickColumn(5));  // waits for the computer's answer
  screen_.RunUntil(1000ms);
  ASSERT_TRUE(events_.HandlerRunning()) << "the computer's disc falls";
  ASSERT_GT(game_.Frames().InUse(), 0U);

  events_.Abandon();
  EXPECT_EQ(game_.Frames().InUse(), 0U);
  EXPECT_FALSE(events_.HandlerRunning());
  EXPECT_FALSE(screen_.AlarmDue(Alarm::Step));
  EXPECT_FALSE(screen_.AlarmDue(Alarm::Tick));
  const Board board = state_.board;
  events_.StepDue();
  events_.TickDue();
  events_.Arrive(Input::Press(Component::NewGameButton()));
  screen_.RunUntil(5s);
  EXPECT_EQ(state_.board, board) << "the computer's disc never lands, and column 5 is not played";
  EXPECT_FALSE(state_.player_turn);
}

TEST(EventQueueLifetimeTest, DestroyingTheQueueInTheMiddleOfAMoveFreesItsParts) {
  GameState state{};
  testing::RecordingScreen screen;
  Game game(state, screen);
  game.Start();
  {
    EventQueue events(game, screen);
    screen.Attach(events);
    events.Arrive(Input::Press(Component::Marker(Side::Player, 4)));
    ASSERT_TRUE(events.HandlerRunning());
    ASSERT_GT(game.Frames().InUse(), 0U);
  }
  EXPECT_EQ(game.Frames().InUse(), 0U);
}

}  // namespace
}  // namespace zumeko
