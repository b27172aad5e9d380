#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "WaylandDesktop.h"
#include "artwork/Layout.h"
#include "support/CaseName.h"
#include "support/HeadlessSway.h"
#include "support/Lateness.h"
#include "support/VirtualPointer.h"
#include "support/WaitFor.h"
#include "support/WindowFixture.h"

namespace zumeko::testing {
namespace {

// Where the window is put on the output, in logical pixels: on a whole
// device pixel at every scale below.
constexpr QPoint kWindowPosition{8, 8};
// For the game to start, and for a move and the answer to it to end.
constexpr std::chrono::milliseconds kPatience{10000};
// The protocol by which a compositor tells its clients a fractional scale;
// without it a client draws at the next whole scale, which the compositor
// then shrinks.
constexpr const char* kFractionalScaleProtocol = "wp_fractional_scale_manager_v1";

// A display scale, and the column whose marker is clicked at it: the clicks
// reach across the window.
struct DisplayScale {
  std::string name;
  double factor;
  int column;
};
void PrintTo(const DisplayScale& scale, std::ostream* out) { *out << scale.name; }

// How many device pixels of the window the output does not show as Qt draws
// them at the scale, and the first of them. A pixel that Qt leaves not
// wholly painted counts whatever the output shows there: a compositor shows
// the desktop through it, or a grey line.
struct Differences {
  int count = 0;
  QPoint first;
};

Differences Compare(const QImage& shown, const QImage& drawn) {
  Differences differences;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb expected = drawn.pixel(x, y);
      if (qAlpha(expected) == 255 && (shown.pixel(x, y) & RGB_MASK) == (expected & RGB_MASK)) continue;
      if (differences.count++ == 0) differences.first = {x, y};
    }
  }
  return differences;
}

// The game started as a user starts it on a Wayland desktop, under a
// headless sway at each display scale, with a pointer of the test's own; the
// test's window beside it, on the offscreen platform, says what the game's
// should show. The test's window plays every move the game is given, so
// that the two show the same.
class NativeWaylandTest : public WindowFixture, public ::testing::WithParamInterface<DisplayScale> {
 protected:
  void SetUp() override {
    const double scale = GetParam().factor;
    if (scale != std::floor(scale) && !pointer_.Offers(QString::fromLatin1(kFractionalScaleProtocol))) {
      GTEST_SKIP() << "sway " << sway_.Version().toStdString() << " does not offer " << kFractionalScaleProtocol
                   << ", which a client needs to draw at " << scale << ": it draws at " << std::ceil(scale)
                   << " and sway shrinks the picture";
    }
    // Away from the window, where the compositor would draw the pointer.
    pointer_.MoveTo({output_.width() - 1, output_.height() - 1});
    game_.setProcessEnvironment(sway_.ClientEnvironment());
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(Desktop().game, {});
    std::optional<QJsonObject> window;
    ASSERT_TRUE(WaitFor(
        "the game's window", [&] { return (window = sway_.Window(kAppId)).has_value(); }, kPatience, Programs()));
    // Its own, not through an X server.
    EXPECT_EQ(window.value_or(QJsonObject()).value(QStringLiteral("shell")).toString().toStdString(), "xdg_shell");
    ASSERT_TRUE(sway_.Command(QStringLiteral("[app_id=\"%1\"] move absolute position %2 %3")
                                  .arg(kAppId)
                                  .arg(kWindowPosition.x())
                                  .arg(kWindowPosition.y())));
  }

  void TearDown() override {
    game_.terminate();
    if (!game_.waitForFinished(static_cast<int>(kPatience.count()))) game_.kill();
    game_.waitForFinished();
  }

  // The test's window drawn at the display scale, as Qt draws a window into
  // the buffer it hands the compositor: on transparent pixels. Only the
  // device pixels that lie wholly within the window, which the output shows
  // as they are drawn.
  QImage Drawn() const {
    const double scale = GetParam().factor;
    QImage image(QSize(static_cast<int>(std::ceil(window_.width() * scale)),
                       static_cast<int>(std::ceil(window_.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    window_.render(&image);
    image.setDevicePixelRatio(1);
    return image
        .copy(0, 0, static_cast<int>(std::floor(window_.width() * scale)),
              static_cast<int>(std::floor(window_.height() * scale)))
        .convertToFormat(QImage::Format_ARGB32);
  }

  // What the output shows of the game's window, in device pixels.
  QImage Captured() {
    const double scale = GetParam().factor;
    const QImage screen = sway_.Screenshot();
    return screen.copy(QRect(QPoint(static_cast<int>(std::lround(kWindowPosition.x() * scale)),
                                    static_cast<int>(std::lround(kWindowPosition.y() * scale))),
                             QSize(static_cast<int>(std::floor(window_.width() * scale)),
                                   static_cast<int>(std::floor(window_.height() * scale)))));
  }

  // Waits until the output shows the game's window as the test's is drawn;
  // the pictures of the last look are kept beside the test if it never does.
  ::testing::AssertionResult ShowsAsDrawn(const std::string& when) {
    const QImage drawn = Drawn();
    QImage shown;
    Differences differences;
    const ::testing::AssertionResult same = WaitFor(
        "the output to show the window as drawn",
        [&] {
          shown = Captured();
          differences = Compare(shown, drawn);
          return differences.count == 0;
        },
        kPatience, Programs());
    if (same) return same;
    const std::string stem = "wayland-" + GetParam().name + "-" + when;
    shown.save(QString::fromStdString(stem + "-shown.png"));
    drawn.save(QString::fromStdString(stem + "-drawn.png"));
    return ::testing::AssertionFailure() << when << ": " << differences.count << " of " << drawn.width() << " x "
                                         << drawn.height() << " device pixels differ, the first at "
                                         << differences.first.x() << ", " << differences.first.y() << " (see " << stem
                                         << "-shown.png and -drawn.png); " << same.message();
  }

  // The middle of a component on the output, in logical pixels.
  static QPoint OnOutput(Component component) {
    const Rect rect = PlacementOf(component).rect;
    return kWindowPosition + QRect(rect.left, rect.top, rect.width, rect.height).center();
  }

  // The programs a report of something late tells of.
  std::vector<Watched> Programs() const { return {{"the game", game_.processId()}, sway_.Program()}; }

  static inline const QString kAppId = QStringLiteral("zumeko");

  HeadlessSway sway_{Desktop().tools, GetParam().factor};
  QSize output_ = sway_.OutputSize();
  VirtualPointer pointer_{sway_.Socket(), output_};
  QProcess game_;
};

TEST_P(NativeWaylandTest, ShowsEveryPixelOfTheWindowAsDrawnAtTheScale) { EXPECT_TRUE(ShowsAsDrawn("start")); }

TEST_P(NativeWaylandTest, AClickOnAMarkerDropsADiscThere) {
  ASSERT_TRUE(ShowsAsDrawn("start"));
  const Component marker = Component::Marker(Side::Player, GetParam().column);
  pointer_.MoveTo(OnOutput(marker));
  pointer_.Click();
  pointer_.MoveTo({output_.width() - 1, output_.height() - 1});

  QTest::mouseClick(Find(marker), Qt::LeftButton);
  ASSERT_TRUE(WaitUntilIdle());
  ASSERT_TRUE(Shown(Component::Disc(Side::Player, GetParam().column, kRowCount)));
  EXPECT_TRUE(ShowsAsDrawn("answered"));
}

INSTANTIATE_TEST_SUITE_P(Sway, NativeWaylandTest,
                         ::testing::Values(DisplayScale{"At100", 1.0, 1}, DisplayScale{"At125", 1.25, 3},
                                           DisplayScale{"At150", 1.5, 5}, DisplayScale{"At175", 1.75, 7},
                                           DisplayScale{"At200", 2.0, 9}),
                         CaseName());

}  // namespace
}  // namespace zumeko::testing
