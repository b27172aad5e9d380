#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "artwork/Layout.h"
#include "model/BoardText.h"
#include "support/FormFixture.h"
#include "support/XInputScript.h"

namespace zumeko::testing {

// Records the history of a game from what the window shows: "r4" when a red
// disc appears in row 1 of column 4 to fall, "g3" for a green one, "JIJ WINT"
// or "IK WIN" when a banner is shown, "Opnieuw" when the button's click is
// handled, in its turn. Also how long after the last new game the next tick
// fell due.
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
    connect(form.findChild<QTimer*>(QString::fromLatin1(kGameTimerName)), &QTimer::timeout, this, [this] {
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

// The game's window on the real X server, active, right after start-up, with
// its game timer running.
class GameOnXFixture : public FormFixture {
 protected:
  GameOnXFixture() {
    form_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  // The middle of a component, on the screen.
  QPoint OnScreen(Component component) const {
    const Rect rect = PlacementOf(component).rect;
    return form_.mapToGlobal(QRect(rect.left, rect.top, rect.width, rect.height).center());
  }

  // Plays the script and lets the game run until two ticks have fallen due
  // after its last input, and nothing runs or waits any more: the first of
  // them runs once all input has been handled.
  void PlayAndSettle(XInputScript& script) {
    constexpr int kPatience = 10000;  // ms
    script.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Finished(); }, kPatience));
    QSignalSpy ticks(Timer(), &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2 && form_.Events().Idle(); }, kPatience));
  }

  std::string Caption(Side side) const { return Find<QLabel>(Component::ScoreLabel(side))->text().toStdString(); }
};

}  // namespace zumeko::testing
