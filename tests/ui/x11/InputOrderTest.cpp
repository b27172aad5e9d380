// Clicks given while a disc falls wait in the X server's queue, as a user's
// do, and must be handled in their order before the tick that fell due
// meanwhile. Each case runs on a fresh window under the real event loop, with
// the event dispatcher the environment selects (QT_NO_GLIB=1 or not).

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Timing.h"
#include "model/BoardText.h"
#include "support/CaseName.h"
#include "support/FormFixture.h"
#include "support/XInputScript.h"
#include "ui/GameTimer.h"
#include "ui/Layout.h"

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

void PrintTo(const InputOrderCase& c, std::ostream* out) { *out << c.name << " on " << c.board; }

// Records the history of a game from what the window shows: a disc appears in
// row 1 as it starts to fall, a banner as it is shown. Also how long after
// the last new game the next tick came.
class HistoryRecorder final : public QObject {
 public:
  explicit HistoryRecorder(QWidget& form) {
    for (const Side side : kSides) {
      for (int column = 1; column <= kColumnCount; ++column) Watch(form, Component::Disc(side, column, 1));
      Watch(form, Component::Banner(side));
    }
    auto* button = form.findChild<QPushButton*>(QString::fromLatin1(Component::NewGameButton().ObjectName()));
    connect(button, &QPushButton::clicked, this, [this] {
      history.emplace_back("Opnieuw");
      since_new_game_.start();
      tick_after_new_game = std::nullopt;
    });
    connect(form.findChild<GameTimer*>(QStringLiteral("Timer1")), &GameTimer::ticked, this, [this] {
      if (since_new_game_.isValid() && !tick_after_new_game) tick_after_new_game = since_new_game_.elapsed();
    });
  }

  std::vector<std::string> history;
  std::optional<qint64> tick_after_new_game;  // ms

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      const Component component = watched_[watched];
      if (component.kind() == Component::Kind::Banner) {
        history.push_back(static_cast<QLabel*>(watched)->text().toStdString());
      } else {
        history.push_back((component.side() == Side::Player ? "r" : "g") + std::to_string(component.column()));
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Watch(QWidget& form, Component component) {
    auto* widget = form.findChild<QWidget*>(QString::fromLatin1(component.ObjectName()));
    widget->installEventFilter(this);
    watched_[widget] = component;
  }

  std::map<QObject*, Component> watched_;
  QElapsedTimer since_new_game_;
};

class InputOrderTest : public testing::FormFixture, public ::testing::WithParamInterface<InputOrderCase> {
 protected:
  InputOrderTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_)); }

  // Puts a position on the board and shows its discs, as a game would have.
  void SetUpBoard(const char* text) {
    const ParsedBoard parsed = ParseBoard(text);
    ASSERT_EQ(parsed.error, "");
    state_.Board = parsed.board;
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) {
        for (const Side side : kSides) {
          if (state_.Board.At(column, row) == DiscCode(side)) Find(Component::Disc(side, column, row))->show();
        }
      }
    }
  }

  QPoint OnScreen(Component component) const {
    const Rect rect = PlacementOf(component).rect;
    return form_.mapToGlobal(QRect(rect.left, rect.top, rect.width, rect.height).center());
  }

  // Lets the game run until two ticks have been handled after the last input
  // was given: the first takes every click that still waits.
  void RunUntilSettled(const testing::XInputScript& script) {
    constexpr int kPatience = 10000;  // ms
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Finished(); }, kPatience));
    QSignalSpy ticks(form_.findChild<GameTimer*>(QStringLiteral("Timer1")), &GameTimer::ticked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2; }, kPatience));
  }

  std::string Caption(Side side) const { return Find<QLabel>(Component::ScoreLabel(side))->text().toStdString(); }
};

TEST_P(InputOrderTest, ClicksGivenDuringAMoveGoBeforeTheTickDueMeanwhile) {
  const InputOrderCase& c = GetParam();
  SetUpBoard(c.board);
  HistoryRecorder recorder(form_);
  testing::XInputScript script;
  for (const Click& click : c.clicks) script.Click(click.at, OnScreen(click.target));

  script.Start();
  RunUntilSettled(script);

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
