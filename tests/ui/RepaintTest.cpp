#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include "support/WindowFixture.h"

namespace zumeko {
namespace {

// Records every paint of the window and its components, in window coordinates.
class PaintRecorder final : public QObject {
 public:
  struct Paint {
    QString widget;
    QRegion region;
  };

  explicit PaintRecorder(QWidget& window) {
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
  }

  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      const QRegion region = static_cast<QPaintEvent*>(event)->region();
      paints.push_back({widget->objectName(), region.translated(widget->mapTo(widget->window(), QPoint(0, 0)))});
    }
    return QObject::eventFilter(watched, event);
  }
};

class RepaintTest : public testing::WindowFixture {
 protected:
  RepaintTest() {
    EXPECT_TRUE(WaitUntilExposed());
    QCoreApplication::processEvents();
  }

  // Waits for the game timer's next tick and for what it asks to be painted.
  void NextTick() {
    constexpr std::chrono::milliseconds kPatience{1000};  // two periods of the timer
    QSignalSpy tick(Timer(), &QTimer::timeout);
    const testing::Stopwatch stopwatch;
    ASSERT_TRUE(tick.wait(static_cast<int>(kPatience.count())))
        << stopwatch.NeverCame("the game timer's next tick", kPatience);
    QCoreApplication::processEvents();
  }
};

TEST_F(RepaintTest, AnIdleTickPaintsNothing) {
  PaintRecorder recorder(window_);
  NextTick();
  NextTick();
  EXPECT_TRUE(recorder.paints.empty()) << recorder.paints.front().widget.toStdString();
}

TEST_F(RepaintTest, ABlinkingLineRepaintsOnlyItsDiscs) {
  SetUpBoard("........./........./........./........./........./rrrr.....");
  QRegion line;
  for (int column = 1; column <= 4; ++column) line += Find(Component::Disc(Side::Player, column, 6))->geometry();
  NextTick();  // the banner and the score appear with the first blink
  ASSERT_TRUE(Shown(Component::Banner(Side::Player)));

  PaintRecorder recorder(window_);
  NextTick();
  NextTick();
  ASSERT_FALSE(recorder.paints.empty());
  for (const PaintRecorder::Paint& paint : recorder.paints) {
    EXPECT_TRUE(paint.region.subtracted(line).isEmpty()) << paint.widget.toStdString() << " painted outside the line";
  }
}

// Every paint of the window, and every step of a move as its alarm goes off,
// in the order they happen.
class StepPaintRecorder final : public QObject {
 public:
  StepPaintRecorder(QWidget& window, QTimer& step_timer) : step_timer_(step_timer) {
    step_timer.installEventFilter(this);
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    clock_.start();
  }

  // What was painted before the first step (at 0), and after each step.
  std::vector<std::vector<PaintRecorder::Paint>> painted{1};
  std::vector<qint64> step_ms;  // when each step began, from the recorder's start

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &step_timer_ && event->type() == QEvent::Timer) {
      painted.emplace_back();
      step_ms.push_back(clock_.elapsed());
    } else if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      const QRegion region = static_cast<QPaintEvent*>(event)->region();
      painted.back().push_back(
          {widget->objectName(), region.translated(widget->mapTo(widget->window(), QPoint(0, 0)))});
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTimer& step_timer_;
  QElapsedTimer clock_;
};

// While a disc falls the event loop runs, but a picture the game has hidden
// is painted away only together with the next one it shows: the clicked
// marker with the disc in row 1 at 50 ms, then each row's disc with the next
// row's every 150 ms. Between these steps nothing is painted, so the disc
// jumps and never vanishes.
TEST_F(RepaintTest, AFallingDiscIsPaintedOnlyAtTheStepsThatShowIt) {
  Timer()->stop();  // the computer does not answer
  QTimer* step_timer = StepTimer();
  ASSERT_NE(step_timer, nullptr);
  StepPaintRecorder recorder(window_, *step_timer);

  QTest::mouseClick(Find(Component::Marker(Side::Player, 4)), Qt::LeftButton);
  ASSERT_TRUE(WaitUntilIdle());
  QCoreApplication::processEvents();  // the markers change sides

  // 50 ms to the marker's going, then 100 and 50 ms for each of five rows.
  constexpr int kSteps = 11;
  ASSERT_EQ(recorder.painted.size(), kSteps + 1U);
  std::string timeline;
  for (const qint64 ms : recorder.step_ms) timeline += std::to_string(ms) + " ";
  SCOPED_TRACE("the steps began at " + timeline + "ms");
  EXPECT_TRUE(recorder.painted[0].empty())
      << "painted before the first step: " << recorder.painted[0].front().widget.toStdString();
  for (int step = 1; step <= kSteps; ++step) {
    const std::vector<PaintRecorder::Paint>& paints = recorder.painted[static_cast<std::size_t>(step)];
    if (step % 2 == 0) {
      // A disc has been hidden: its place waits for the next row's disc.
      EXPECT_TRUE(paints.empty()) << "step " << step << " painted " << paints.front().widget.toStdString();
      continue;
    }
    const int row = (step + 1) / 2;
    QRegion region;
    for (const PaintRecorder::Paint& paint : paints) region += paint.region;
    EXPECT_TRUE(region.contains(Find(Component::Disc(Side::Player, 4, row))->geometry())) << "row " << row;
    // What went away with it: the marker, or the disc of the row above.
    const Component gone = row == 1 ? Component::Marker(Side::Player, 4) : Component::Disc(Side::Player, 4, row - 1);
    EXPECT_TRUE(region.contains(Find(gone)->geometry())) << gone.ObjectName();
  }
}

}  // namespace
}  // namespace zumeko
