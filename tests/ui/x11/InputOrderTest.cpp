// Clicks given while a disc falls wait in the X server's queue, as a user's
// do, and must be handled in their order before the tick that fell due
// meanwhile. Each case runs on a fresh window under the real event loop, with
// the event dispatcher the environment selects (QT_NO_GLIB=1 or not).

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <string>
#include <vector>

#include "GameOnXFixture.h"
#include "core/Timing.h"
#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {
namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr const char* kEmptyBoard = "........./........./........./........./........./.........";

// Both markers of a column stand on one spot; a click there reaches the one
// shown when the click is handled.
constexpr Component MarkerSpot(int column) { return Component::Marker(Side::Player, column); }
constexpr Component kNewGame = Component::NewGameButton();

struct Click {
  milliseconds at;
  Component target;  // clicked in its middle
};

struct InputOrderCase {
  const char* name;
  const char* board;
  std::vector<Click> clicks;
  // What happened, in order: "r4" a red disc fell in column 4, "g3" a green
  // one in column 3, "Opnieuw" a new game, "JIJ WINT" or "IK WIN" a banner.
  std::vector<std::string> history;
  const char* board_after;
  bool player_turn_after;
};

void PrintTo(const InputOrderCase& c, std::ostream* out) { testing::PrintCase(c, out); }

class InputOrderTest : public testing::GameOnXFixture, public ::testing::WithParamInterface<InputOrderCase> {};

TEST_P(InputOrderTest, ClicksGivenDuringAMoveGoBeforeTheTickDueMeanwhile) {
  const InputOrderCase& c = GetParam();
  SetUpBoard(c.board);
  testing::HistoryRecorder recorder(form_);
  testing::XInputScript script;
  for (const Click& click : c.clicks) script.Click(click.at, OnScreen(click.target));

  PlayAndSettle(script);

  EXPECT_EQ(recorder.history, c.history);
  EXPECT_EQ(ToText(state_.Board), c.board_after);
  EXPECT_EQ(state_.PlayerTurn, c.player_turn_after);
  EXPECT_EQ(state_.PlayerScore, 0);
  EXPECT_EQ(state_.ComputerScore, 0);
  EXPECT_EQ(Caption(Side::Player), "0");
  EXPECT_EQ(Caption(Side::Computer), "0");
  // A tick held for the clicks is dropped by the new game among them: the
  // next one comes a full period after it.
  if (recorder.tick_after_new_game) {
    EXPECT_GE(*recorder.tick_after_new_game, kTickInterval.count() - 10);
  }
}

// The player's first disc falls into row 6 for 800 ms, so a tick always falls
// due during it. Qt counts two presses within 400 ms as a double-click.
INSTANTIATE_TEST_SUITE_P(Clicks, InputOrderTest,
                         ::testing::Values(
                             // The user asked for a new game during their own move: the computer
                             // never answers it.
                             InputOrderCase{"NewGameDuringTheDrop",
                                            kEmptyBoard,
                                            {{0ms, MarkerSpot(4)}, {300ms, kNewGame}},
                                            {"r4", "Opnieuw"},
                                            kEmptyBoard,
                                            true},
                             // The winning drop of a game the user cancelled counts for nothing,
                             // and its banner never shows.
                             InputOrderCase{"NewGameDuringTheWinningDrop",
                                            "........./........./........./........./........./rrr..gg.g",
                                            {{0ms, MarkerSpot(4)}, {100ms, kNewGame}},
                                            {"r4", "Opnieuw"},
                                            kEmptyBoard,
                                            true},
                             // A second click on the marker spot, given during the drop, reaches
                             // the green marker shown there once the drop has ended: the user
                             // makes the computer's move, and the computer makes none.
                             InputOrderCase{"ASecondClickMakesTheComputersMoveByHand",
                                            kEmptyBoard,
                                            {{0ms, MarkerSpot(4)}, {600ms, MarkerSpot(4)}},
                                            {"r4", "g4"},
                                            "........./........./........./........./...g...../...r.....",
                                            true},
                             // The second press of a double-click makes no move: the computer
                             // answers at the tick.
                             InputOrderCase{"ADoubleClickMakesOneMove",
                                            kEmptyBoard,
                                            {{0ms, MarkerSpot(4)}, {150ms, MarkerSpot(4)}},
                                            {"r4", "g3"},
                                            "........./........./........./........./........./..gr.....",
                                            true}),
                         testing::CaseName{});

// Both of Qt's dispatchers on Linux are run: the default one on glib, and
// its own with QT_NO_GLIB=1. This makes sure the environment took effect.
TEST(EventDispatcherTest, IsTheOneTheEnvironmentAsksFor) {
  const std::string name = QAbstractEventDispatcher::instance()->metaObject()->className();
  const bool glib = name.find("Glib") != std::string::npos;
  EXPECT_EQ(glib, qEnvironmentVariableIsEmpty("QT_NO_GLIB")) << name;
}

}  // namespace
}  // namespace zumeko
