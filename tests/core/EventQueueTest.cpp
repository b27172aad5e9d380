// The order of events, decided by the game's own queue, on the virtual clock:
// input given while a handler runs waits for its turn and is resolved then,
// against what is shown; a tick that falls due meanwhile comes after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"

namespace zumeko {
namespace {

using namespace std::chrono_literals;
using testing::UserInput;

constexpr const char* kEmptyBoard = "........./........./........./........./........./.........";
// The player's disc into column 4 makes four in row 6.
constexpr const char* kOneFromAFour = "........./........./........./........./........./rrr..gg.g";

// Both markers of a column stand on one spot; a click there reaches the one
// shown when its turn comes.
UserInput ClickColumn(int column) { return UserInput::Click(Component::Marker(Side::Player, column)); }
UserInput DoubleClickColumn(int column) { return UserInput::DoubleClick(Component::Marker(Side::Player, column)); }
UserInput ClickNewGame() { return UserInput::Click(Component::NewGameButton()); }
UserInput ReaderPress(Side side, int column) { return UserInput::ReaderPress(Component::Marker(side, column)); }

struct Timed {
  Moment at;
  UserInput input;
};

struct OrderCase {
  const char* name;
  const char* board;
  std::vector<Timed> inputs;
  // What happened, in order: "r4" a red disc fell in column 4, "g3" a green
  // one in column 3, "Opnieuw" a new game, "JIJ WINT" or "IK WIN" a banner.
  std::vector<std::string> history;
  const char* board_after;
  bool player_turn_after = true;
  int player_score = 0;

  friend void PrintTo(const OrderCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class EventOrderTest : public testing::GameFixture, public ::testing::WithParamInterface<OrderCase> {};

// A first disc falls into row 6 for 800 ms, so a tick always falls due
// during it; the computer's answer to an empty column 4 falls into column 3
// for another 800 ms.
TEST_P(EventOrderTest, InputWaitsForItsTurnAndGoesBeforeATickDueMeanwhile) {
  const OrderCase& c = GetParam();
  SetUpBoard(c.board);
  for (const Timed& timed : c.inputs) screen_.Schedule(timed.at, timed.input);

  // Long enough for the last input's move, the computer's answer and a tick.
  screen_.RunUntil(c.inputs.back().at + 3s);

  EXPECT_EQ(screen_.History(), c.history);
  EXPECT_EQ(ToText(state_.Board), c.board_after);
  EXPECT_EQ(state_.PlayerTurn, c.player_turn_after);
  EXPECT_EQ(state_.PlayerScore, c.player_score);
  EXPECT_EQ(state_.ComputerScore, 0);
  EXPECT_TRUE(events_.Idle());
}

INSTANTIATE_TEST_SUITE_P(Input, EventOrderTest,
                         ::testing::Values(
                             // The cases of the window on a real X server.
                             OrderCase{"NewGameDuringTheDrop",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {300ms, ClickNewGame()}},
                                       {"r4", "Opnieuw"},
                                       kEmptyBoard},
                             // The winning drop of a cancelled game counts for nothing, and its
                             // banner never shows.
                             OrderCase{"NewGameDuringTheWinningDrop",
                                       kOneFromAFour,
                                       {{0ms, ClickColumn(4)}, {100ms, ClickNewGame()}},
                                       {"r4", "Opnieuw"},
                                       kEmptyBoard},
                             OrderCase{"ASecondClickMakesTheComputersMoveByHand",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {600ms, ClickColumn(4)}},
                                       {"r4", "g4"},
                                       "........./........./........./........./...g...../...r....."},
                             OrderCase{"ADoubleClickMakesOneMove",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {150ms, DoubleClickColumn(4)}},
                                       {"r4", "g3"},
                                       "........./........./........./........./........./..gr....."},
                             OrderCase{"DigitsOfBothSidesTurns",
                                       kEmptyBoard,
                                       {{0ms, UserInput::Key(1)}, {300ms, UserInput::Key(9)}},
                                       {"r1", "g9"},
                                       "........./........./........./........./........./r.......g"},
                             OrderCase{"CtrlNDuringTheDrop",
                                       kEmptyBoard,
                                       {{0ms, UserInput::Key(4)}, {300ms, UserInput::NewGameKey()}},
                                       {"r4", "Opnieuw"},
                                       kEmptyBoard},
                             // A click on another column late in the drop makes the computer's
                             // move there by hand.
                             OrderCase{"AClickLateInTheDropPlaysGreenInItsColumn",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {600ms, ClickColumn(7)}},
                                       {"r4", "g7"},
                                       "........./........./........./........./........./...r..g.."},
                             // Three clicks during one drop are handled one move after another,
                             // each on the markers its turn finds; the computer answers the last.
                             OrderCase{"ClicksDuringADropEachTakeTheirTurn",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {300ms, ClickColumn(5)}, {400ms, ClickColumn(6)}},
                                       {"r4", "g5", "r6", "g3"},
                                       "........./........./........./........./........./..grgr..."},
                             OrderCase{"NewGameThenAClickDuringOneDrop",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {300ms, ClickNewGame()}, {400ms, ClickColumn(6)}},
                                       {"r4", "Opnieuw", "r6", "g5"},
                                       "........./........./........./........./........./....gr..."},
                             // A key goes to the marker shown over its column when its turn comes,
                             // between the two clicks given around it.
                             OrderCase{"AKeyBetweenTwoClicksDuringADrop",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(3)}, {300ms, UserInput::Key(5)}, {450ms, ClickColumn(7)}},
                                       {"r3", "g5", "r7", "g4"},
                                       "........./........./........./........./........./..rgg.r.."},
                             // During the computer's answer (800 to 1600 ms) the red markers are
                             // hidden; a click or key given then finds them again once it lands.
                             OrderCase{"AClickDuringTheComputersDropIsTheNextMove",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {1000ms, ClickColumn(5)}},
                                       {"r4", "g3", "r5", "g6"},
                                       "........./........./........./........./........./..grrg..."},
                             OrderCase{"AKeyDuringTheComputersDropIsTheNextMove",
                                       kEmptyBoard,
                                       {{0ms, UserInput::Key(4)}, {1200ms, UserInput::Key(2)}},
                                       {"r4", "g3", "r2", "g1"},
                                       "........./........./........./........./........./grgr....."},
                             // The computer's move is never cut short: the new game comes after.
                             OrderCase{"NewGameDuringTheComputersDrop",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {1000ms, ClickNewGame()}},
                                       {"r4", "g3", "Opnieuw"},
                                       kEmptyBoard},
                             // A reader's press names its marker: the green one of column 5 is
                             // shown once the drop has ended; the red one is not.
                             OrderCase{"AReadersPressOfAGreenMarkerDuringTheDrop",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {300ms, ReaderPress(Side::Computer, 5)}},
                                       {"r4", "g5"},
                                       "........./........./........./........./........./...rg...."},
                             OrderCase{"AReadersPressOfARedMarkerDuringTheDropTakesNothing",
                                       kEmptyBoard,
                                       {{0ms, ClickColumn(4)}, {300ms, ReaderPress(Side::Player, 5)}},
                                       {"r4", "g3"},
                                       "........./........./........./........./........./..gr....."},
                             // While the four blinks every move is refused; "Opnieuw" then starts
                             // the next game with the score kept.
                             OrderCase{"InputDuringTheBlinkThenANewGame",
                                       kOneFromAFour,
                                       {{0ms, ClickColumn(4)},
                                        {1200ms, ClickColumn(5)},
                                        {1300ms, UserInput::Key(8)},
                                        {1400ms, ReaderPress(Side::Computer, 2)},
                                        {1500ms, ClickNewGame()},
                                        {1700ms, ClickColumn(2)}},
                                       {"r4", "JIJ WINT", "Opnieuw", "r2", "g1"},
                                       "........./........./........./........./........./gr.......",
                                       true,
                                       1},
                             // The player's winning disc lands at 800 ms, when the held tick finds
                             // the four: a click given during the drop comes first and makes the
                             // computer's move by hand, which the referee then judges too.
                             OrderCase{"AClickBeforeTheHeldTickThatFindsTheFour",
                                       kOneFromAFour,
                                       {{0ms, ClickColumn(4)}, {500ms, ClickColumn(5)}},
                                       {"r4", "g5", "JIJ WINT"},
                                       "........./........./........./........./........./rrrrggg.g",
                                       true,
                                       1}),
                         testing::CaseName{});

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

class PressRefusalTest : public testing::GameFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PressRefusalTest, IsReportedWithItsReason) {
  const RefusalCase& c = GetParam();
  SetUpBoard(c.board);
  state_.GameActive = c.game_active;
  const Board before = state_.Board;
  Press(c.pressed);
  std::vector<std::string> refusals;
  for (const std::string& line : screen_.Log()) {
    if (line.find(" refused ") != std::string::npos) refusals.push_back(line);
  }
  if (*c.reported == '\0') {
    EXPECT_TRUE(refusals.empty()) << refusals.front();
    EXPECT_FALSE(state_.Board == before);
  } else {
    EXPECT_EQ(refusals, std::vector<std::string>{c.reported});
    EXPECT_EQ(state_.Board, before);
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

TEST_F(PressRefusalTest, TheComputersTriesAreNotPresses) {
  SetUpBoard("........./........./........./........./........./rrrr.....");
  state_.PlayerTurn = false;
  Tick();
  Tick();
  for (const std::string& line : screen_.Log()) EXPECT_EQ(line.find(" refused "), std::string::npos) << line;
}

class TickOrderTest : public testing::GameFixture {};

TEST_F(TickOrderTest, ANewGameDropsAHeldTickAndTheNextComesAFullPeriodAfterIt) {
  screen_.Schedule(0ms, ClickColumn(4));
  screen_.Schedule(300ms, ClickNewGame());
  screen_.RunUntil(799ms);
  ASSERT_TRUE(game_.Timer1().Held()) << "the tick due at 500 ms waits for the drop";
  screen_.RunUntil(800ms);
  EXPECT_FALSE(game_.Timer1().Held());
  EXPECT_EQ(NextTickDue(), 1300ms);
}

// A tick held by a move runs as soon as the move has ended; the next is due
// a period after the held one was due, if that is still to come.
TEST_F(TickOrderTest, AfterAHeldTickTheNextKeepsThePeriodWhereItCan) {
  SetUpBoard("........./........./...r...../...g...../...r...../...g.....");
  screen_.Schedule(400ms, ClickColumn(4));  // lands in row 2 at 600 ms
  screen_.RunUntil(600ms);
  EXPECT_EQ(NextTickDue(), 1000ms);
  EXPECT_FALSE(state_.PlayerTurn) << "the computer's answer began at 600 ms";
}

// The player's drop (400 to 1200 ms) and the computer's move made by hand
// right after it (to 2000 ms) let the ticks due at 500, 1000 and 1500 ms pass.
TEST_F(TickOrderTest, TicksMissedDuringALongHandlerAreNotMadeUp) {
  screen_.Schedule(400ms, ClickColumn(1));
  screen_.Schedule(500ms, ClickColumn(2));
  screen_.RunUntil(1999ms);
  ASSERT_TRUE(game_.Timer1().Held());
  EXPECT_EQ(NextTickDue(), 500ms) << "the first tick to fall due is held, and no other";
  EXPECT_FALSE(screen_.AlarmDue(Alarm::Tick));
  screen_.RunUntil(2000ms);
  EXPECT_FALSE(game_.Timer1().Held());
  EXPECT_EQ(screen_.AlarmDue(Alarm::Tick), 2500ms);
}

// Closing the window abandons a move where it stands: its parts are gone,
// and nothing runs after it, neither a step, nor waiting input, nor a tick.
TEST_F(TickOrderTest, AbandoningStopsEverything) {
  screen_.Schedule(0ms, ClickColumn(4));
  screen_.Schedule(900ms, ClickColumn(5));  // waits for the computer's answer
  screen_.RunUntil(1000ms);
  ASSERT_TRUE(events_.HandlerRunning()) << "the computer's disc falls";
  ASSERT_GT(FramePool::InUse(), 0U);

  events_.Abandon();
  EXPECT_EQ(FramePool::InUse(), 0U);
  EXPECT_FALSE(events_.HandlerRunning());
  EXPECT_FALSE(screen_.AlarmDue(Alarm::Step));
  EXPECT_FALSE(screen_.AlarmDue(Alarm::Tick));
  const Board board = state_.Board;
  events_.StepDue();
  events_.TickDue();
  events_.Arrive(Input::Press(Component::NewGameButton()));
  screen_.RunUntil(5s);
  EXPECT_EQ(state_.Board, board) << "the computer's disc never lands, and column 5 is not played";
  EXPECT_FALSE(state_.PlayerTurn);
}

TEST(EventQueueLifetimeTest, DestroyingTheQueueInTheMiddleOfAMoveFreesItsParts) {
  GameState state{};
  testing::RecordingScreen screen;
  Game game(state, screen);
  game.FormCreate();
  {
    EventQueue events(game, screen);
    screen.Attach(events);
    events.Arrive(Input::Press(Component::Marker(Side::Player, 4)));
    ASSERT_TRUE(events.HandlerRunning());
    ASSERT_GT(FramePool::InUse(), 0U);
  }
  EXPECT_EQ(FramePool::InUse(), 0U);
}

}  // namespace
}  // namespace zumeko
