#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "artwork/Layout.h"
#include "model/BoardText.h"
#include "support/ForwardingListener.h"
#include "support/Lateness.h"
#include "support/WindowFixture.h"
#include "support/XInputScript.h"

namespace zumeko::testing {

// Records the history of a game from what the window shows: "r4" when a red
// disc appears in row 1 of column 4 to fall, "g3" for a green one, "JIJ WINT"
// or "IK WIN" when a banner is shown; and from what the window tells its
// listener, "Opnieuw" when a new game's press has its turn. It listens in
// between the window and its screen-reader bridge, which hears all the same.
// Also how long after the last new game the next tick fell due, and when
// each entry and each tick came, for a failure's message.
class HistoryRecorder final : public QObject, public ForwardingListener {
 public:
  HistoryRecorder(GameWindow& window, WindowListener& bridge) : ForwardingListener(bridge), window_(window) {
    for (const Side side : kSides) {
      for (int column = 1; column <= kColumnCount; ++column) Watch(Component::Disc(side, column, 1));
      Watch(Component::Banner(side));
    }
    connect(window.findChild<QTimer*>(QString::fromLatin1(kGameTimerName)), &QTimer::timeout, this, [this] {
      ticks_.push_back(std::chrono::steady_clock::now());
      if (since_new_game_.isValid() && !tick_after_new_game) tick_after_new_game = since_new_game_.elapsed();
    });
    window.Listen(*this);
  }
  ~HistoryRecorder() override { window_.Listen(Next()); }

  HistoryRecorder(const HistoryRecorder&) = delete;
  HistoryRecorder& operator=(const HistoryRecorder&) = delete;

  void PressHandled(Component target, std::optional<Refusal> refusal) override {
    if (target == Component::NewGameButton() && !refusal) {
      Add("Opnieuw");
      since_new_game_.start();
      tick_after_new_game = std::nullopt;
    }
    ForwardingListener::PressHandled(target, refusal);
  }

  std::vector<std::string> history;
  std::optional<qint64> tick_after_new_game;  // ms

  // "what the window showed, from the start: r4 2 ms, g3 812 ms; the ticks: 498 ms, ..."
  std::string Timeline(std::chrono::steady_clock::time_point start) const {
    std::string timeline = "what the window showed, from the start:";
    for (std::size_t index = 0; index < history.size(); ++index) {
      timeline += " " + history[index] + " " + Span(times_[index] - start) + ";";
    }
    timeline += " the ticks:";
    for (const auto tick : ticks_) timeline += " " + Span(tick - start) + ";";
    return timeline;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      const Component component = watched_[watched];
      if (component.kind() == Component::Kind::Banner) {
        Add(static_cast<QLabel*>(watched)->text().toStdString());
      } else {
        Add((component.side() == Side::Player ? "r" : "g") + std::to_string(component.column()));
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Add(std::string entry) {
    history.push_back(std::move(entry));
    times_.push_back(std::chrono::steady_clock::now());
  }

  void Watch(Component component) {
    QWidget* widget = window_.WidgetOf(component);
    widget->installEventFilter(this);
    watched_[widget] = component;
  }

  GameWindow& window_;
  std::map<QObject*, Component> watched_;
  QElapsedTimer since_new_game_;
  std::vector<std::chrono::steady_clock::time_point> times_;  // of each entry of the history
  std::vector<std::chrono::steady_clock::time_point> ticks_;
};

// The game's window on the real X server, active, right after start-up, with
// its game timer running.
class GameOnXFixture : public WindowFixture {
 protected:
  GameOnXFixture() {
    window_.activateWindow();
    EXPECT_TRUE(WaitUntilActive());
  }

  // The middle of a component, on the screen.
  QPoint OnScreen(Component component) const {
    const Rect rect = PlacementOf(component).rect;
    return window_.mapToGlobal(QRect(rect.left, rect.top, rect.width, rect.height).center());
  }

  // A screen reader's press of a column's button, made `at` after the script
  // starts.
  void ReaderPress(std::chrono::milliseconds at, int column) { reader_presses_.push_back({at, column, {}}); }

  // Plays the script and the reader's presses, and lets the game run until
  // two ticks have fallen due after the last of them, and nothing runs or
  // waits any more: the first of those ticks runs once all input has been
  // handled.
  void PlayAndSettle(XInputScript& script) {
    constexpr std::chrono::milliseconds kPatience{10000};
    std::size_t pressed = 0;
    script.Start();
    for (TimedPress& press : reader_presses_) {
      QTimer::singleShot(press.at, Qt::PreciseTimer, &window_, [this, &press, &pressed, start = script.Started()] {
        press.made = std::chrono::steady_clock::now() - start;
        ColumnButton(press.column)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ++pressed;
      });
    }
    ASSERT_TRUE(WaitFor(
        "the script's input sent and the reader's presses made",
        [&] { return script.Finished() && pressed == reader_presses_.size(); }, kPatience));
    QSignalSpy ticks(Timer(), &QTimer::timeout);
    ASSERT_TRUE(WaitFor(
        "two ticks after the input, and the game idle", [&] { return ticks.size() >= 2 && Idle(); }, kPatience));
  }

  // When the input was given and what the window showed, from the start of
  // the script: input given late may have missed the move it was meant for.
  std::string WhenItCame(const XInputScript& script, const HistoryRecorder& recorder) const {
    std::string timeline = script.Timeline();
    if (!reader_presses_.empty()) timeline += " the reader's presses:";
    for (const TimedPress& press : reader_presses_) {
      timeline += " column " + std::to_string(press.column) + " " + (press.made ? Span(*press.made) : "not made") +
                  " (due " + Span(press.at) + ");";
    }
    return timeline + " " + recorder.Timeline(script.Started()) + " " + MachineLoad();
  }

  std::string Caption(Side side) const { return Find<QLabel>(Component::ScoreLabel(side))->text().toStdString(); }

 private:
  struct TimedPress {
    std::chrono::milliseconds at;
    int column;
    std::optional<std::chrono::steady_clock::duration> made;
  };
  std::vector<TimedPress> reader_presses_;
};

}  // namespace zumeko::testing
