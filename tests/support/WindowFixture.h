#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string_view>

#include "access/BridgedWindow.h"
#include "model/GameState.h"
#include "support/Positions.h"
#include "support/WaitFor.h"
#include "ui/GameWindow.h"
#include "ui/WindowScreen.h"

namespace zumeko::testing {

// The game's window with its screen-reader bridge, shown, right after
// start-up.
class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() { window_.show(); }

  // The window's component under its object name.
  template <typename Widget = QWidget>
  Widget* Find(Component component) const {
    auto* widget = window_.findChild<Widget*>(QString::fromLatin1(component.ObjectName()));
    EXPECT_NE(widget, nullptr) << component.ObjectName();
    return widget;
  }

  bool Shown(Component component) const { return !Find(component)->isHidden(); }

  // The push button "Kolom N" that a screen reader finds in the window for
  // both markers of a column; none if there is none.
  QAccessibleInterface* ColumnButton(int column) const {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(const_cast<GameWindow*>(&window_));
    const QString name = QStringLiteral("Kolom %1").arg(column);
    for (int index = 0; index < window->childCount(); ++index) {
      QAccessibleInterface* child = window->child(index);
      if (child->role() == QAccessible::Button && child->text(QAccessible::Name) == name) return child;
    }
    ADD_FAILURE() << "no button " << name.toStdString();
    return nullptr;
  }

  // The game timer's alarm: it goes off when a tick falls due.
  QTimer* Timer() const { return window_.findChild<QTimer*>(QString::fromLatin1(kGameTimerName)); }
  // The alarm of a running handler's next step.
  QTimer* StepTimer() const { return window_.findChild<QTimer*>(QString::fromLatin1(kStepTimerName)); }

  // Whether no handler runs and nothing waits. A running handler always
  // waits for its next step on the step timer, and input waits, or a tick is
  // held, only while one runs (core/EventQueue.h).
  bool Idle() const { return !StepTimer()->isActive(); }

  // Lets the event loop run until the window shows, or until it is the
  // active window, as Qt's own waits do, with as much patience.
  [[nodiscard]] ::testing::AssertionResult WaitUntilExposed() {
    const Stopwatch stopwatch;
    if (QTest::qWaitForWindowExposed(&window_, static_cast<int>(kWindowPatience.count()))) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << stopwatch.NeverCame("the window to be exposed", kWindowPatience);
  }
  [[nodiscard]] ::testing::AssertionResult WaitUntilActive() {
    const Stopwatch stopwatch;
    if (QTest::qWaitForWindowActive(&window_, static_cast<int>(kWindowPatience.count()))) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << stopwatch.NeverCame("the window to be active", kWindowPatience);
  }

  // Lets the event loop run until no handler runs and nothing waits.
  [[nodiscard]] ::testing::AssertionResult WaitUntilIdle() const {
    // A move, a tick and the computer's move, with room to spare.
    constexpr std::chrono::milliseconds kPatience{5000};
    const auto idle = [this] { return Idle(); };
    return WaitFor("the game to be idle, no handler running and nothing waiting", idle, kPatience);
  }

  // Puts a position on the board and shows the disc picture of every occupied
  // cell, as a game that reached it would have left them.
  void SetUpBoard(std::string_view text) {
    SetUpPosition(state_, text, [this](Component disc, bool shown) { Find(disc)->setVisible(shown); });
  }

  // Where a label's text lies, in the label's own coordinates.
  static QRect TextArea(const QLabel& label) {
    return QFontMetrics(label.font())
        .boundingRect(label.contentsRect(), static_cast<int>(label.alignment().toInt()), label.text());
  }

  static constexpr std::chrono::milliseconds kWindowPatience{5000};

  GameState state_{};
  BridgedWindow bridged_{state_};
  GameWindow& window_ = bridged_.Window();
};

}  // namespace zumeko::testing
