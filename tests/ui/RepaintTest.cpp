#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "support/FormFixture.h"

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

class RepaintTest : public testing::FormFixture {
 protected:
  RepaintTest() {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
    QCoreApplication::processEvents();
  }

  // Waits for the game timer's next tick and for what it asks to be painted.
  void NextTick() {
    QSignalSpy tick(Timer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait(1000));
    QCoreApplication::processEvents();
  }
};

TEST_F(RepaintTest, AnIdleTickPaintsNothing) {
  PaintRecorder recorder(form_);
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

  PaintRecorder recorder(form_);
  NextTick();
  NextTick();
  ASSERT_FALSE(recorder.paints.empty());
  for (const PaintRecorder::Paint& paint : recorder.paints) {
    EXPECT_TRUE(paint.region.subtracted(line).isEmpty()) << paint.widget.toStdString() << " painted outside the line";
  }
}

}  // namespace
}  // namespace zumeko
