#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <string>

#include "artwork/Colours.h"
#include "artwork/Layout.h"
#include "support/WindowFixture.h"

namespace zumeko {
namespace {

// The pixels the user sees, checked where the user looks. This suite runs
// once at 100 % and once more at 200 % display scale (QT_SCALE_FACTOR=2).
class LooksTest : public testing::WindowFixture {
 protected:
  // The window's pixels at the screen's device pixel ratio.
  QImage Grab() {
    QImage image = window_.grab().toImage();
    EXPECT_EQ(image.devicePixelRatio(), ExpectedScale());
    return image;
  }

  static double ExpectedScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
  }

  // The colour at a point of the layout, as "#rrggbb".
  static std::string At(const QImage& image, QPointF point) {
    const double ratio = image.devicePixelRatio();
    return image
        .pixelColor(static_cast<int>(std::floor(point.x() * ratio)), static_cast<int>(std::floor(point.y() * ratio)))
        .name()
        .toStdString();
  }

  // Whether some pixel within `area` of the layout has exactly `colour`.
  static bool Contains(const QImage& image, QRectF area, QColor colour) {
    const double ratio = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      for (int x = pixels.left(); x <= pixels.right(); ++x) {
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

  static std::string Hex(QColor colour) { return colour.name().toStdString(); }

  static QRectF Area(Rect rect) { return {QPointF(rect.left, rect.top), QSizeF(rect.width, rect.height)}; }

  // The centre of a cell's disc pictures, and of its hole in the board.
  static QPointF CellCentre(int column, int row) { return Area(DiscRect(column, row)).center(); }

  void ShowAllDiscs(Side side, bool shown) const {
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) Find(Component::Disc(side, column, row))->setVisible(shown);
    }
  }
};

TEST_F(LooksTest, HolesAreWhiteInABlueFrameAndLieWithinTheirDiscs) {
  const QImage image = Grab();
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const QPointF centre = CellCentre(column, row);
      EXPECT_EQ(At(image, centre), Hex(kBackgroundWhite)) << "hole " << column << row;
      // In the first pixels beyond the disc picture that covers the hole,
      // left, right, above and below, the frame is plain blue: no part of
      // the hole shows around a disc.
      const double beyond_x = kDiscWidth / 2.0 + 0.5;
      const double beyond_y = kDiscHeight / 2.0 + 0.5;
      for (const QPointF offset :
           {QPointF(-beyond_x, 0), QPointF(beyond_x, 0), QPointF(0, -beyond_y), QPointF(0, beyond_y)}) {
        EXPECT_EQ(At(image, centre + offset), Hex(kFrameBlue)) << "around hole " << column << row;
      }
    }
  }
}

TEST_F(LooksTest, AShownDiscCoversItsHoleInItsSidesColour) {
  for (const Side side : kSides) {
    ShowAllDiscs(side, true);
    const QImage image = Grab();
    const std::string face = Hex(side == Side::Player ? kRedFace : kGreenFace);
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) {
        const QPointF centre = CellCentre(column, row);
        EXPECT_EQ(At(image, centre), face) << "disc " << column << row;
        // Where the hole's crescent and its right rim would show.
        const double hole_edge = kDiscWidth / 2.0 - 2.0;
        EXPECT_EQ(At(image, centre - QPointF(hole_edge, 0)), face) << "disc " << column << row;
        EXPECT_EQ(At(image, centre + QPointF(hole_edge, 0)), face) << "disc " << column << row;
      }
    }
    ShowAllDiscs(side, false);
  }
}

TEST_F(LooksTest, MarkersShowTheirSidesDiscTiltedWithTheEdgeUpperRight) {
  struct Case {
    Side side;
    QColor face;
    QColor edge;
  };
  for (const Case& c :
       {Case{Side::Player, kRedFace, kRedMarkerEdge}, Case{Side::Computer, kGreenFace, kGreenMarkerEdge}}) {
    for (const Side side : kSides) {
      for (int column = 1; column <= kColumnCount; ++column)
        Find(Component::Marker(side, column))->setVisible(side == c.side);
    }
    const QImage image = Grab();
    for (int column = 1; column <= kColumnCount; ++column) {
      const QRectF marker = Area(MarkerRect(column));
      const auto at = [&](double x, double y) { return At(image, marker.topLeft() + QPointF(x, y)); };
      EXPECT_EQ(At(image, marker.center()), Hex(c.face)) << "marker " << column;
      // The edge shows at the upper right; at the lower left the face ends
      // and the white around it shows through.
      EXPECT_EQ(at(30, 12), Hex(c.edge)) << "marker " << column;
      EXPECT_EQ(at(6, 35), Hex(kBackgroundWhite)) << "marker " << column;
      EXPECT_EQ(at(0, 0), Hex(kBackgroundWhite)) << "marker " << column;
    }
  }
}

TEST_F(LooksTest, ScoreIconsAndTheBackground) {
  const QImage image = Grab();
  EXPECT_EQ(At(image, Area(kPlayerIconRect).center()), Hex(kRedFace));
  EXPECT_EQ(At(image, Area(kComputerIconRect).center()), Hex(kGreenFace));
  EXPECT_TRUE(Contains(image, Area(kComputerIconRect), kGreenShade));
  EXPECT_FALSE(Contains(image, Area(kPlayerIconRect), kGreenShade));

  // The window's corners, the gap between the score and the banners, and
  // under the board between its feet.
  for (const QPointF point : {QPointF(0, 0), QPointF(kClientWidth - 1, kClientHeight - 1), QPointF(150, 20),
                              QPointF(kClientWidth / 2.0, kBoardRect.top + kBoardRect.height - 5)}) {
    EXPECT_EQ(At(image, point), Hex(kBackgroundWhite)) << point.x() << ", " << point.y();
  }
}

// A compositor is handed the window's device pixels as Qt paints them into a
// buffer cleared to transparent, and shows through whatever Qt leaves
// unpainted or half-painted. At a fractional scale a widget's logical edge
// may fall inside a device pixel; Qt gives that pixel to one widget alone,
// and if that one is opaque, nothing beneath it is painted there.
TEST_F(LooksTest, EveryPixelOfTheWindowIsPaintedAtEveryScale) {
  for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    QImage image(window_.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    window_.render(&image);
    int unpainted = 0;
    QPoint first;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) == 255) continue;
        if (unpainted++ == 0) first = {x, y};
      }
    }
    EXPECT_EQ(unpainted, 0) << "at " << scale << ", the first at device pixel " << first.x() << ", " << first.y()
                            << " of " << image.width() << " x " << image.height();
  }
}

TEST_F(LooksTest, TheButtonIsSilverAndTurnsLightRedUnderTheMouse) {
  QWidget* button = Find(Component::NewGameButton());
  const QPointF face = Area(kNewGameButtonRect).topLeft() + QPointF(3, 3);
  EXPECT_EQ(At(Grab(), face), Hex(kButtonFaceSilver));

  // The cursor enters a window only where it is on the screen, which at
  // 200 % is smaller than the window.
  window_.move(0, 0);
  ASSERT_TRUE(WaitUntilExposed());
  QTest::mouseMove(button);
  ASSERT_TRUE(button->underMouse());
  EXPECT_EQ(At(Grab(), face), Hex(kButtonHoverRed));

  QTest::mouseMove(Find(Component::BoardPicture()));
  EXPECT_EQ(At(Grab(), face), Hex(kButtonFaceSilver));
}

TEST_F(LooksTest, TheBannersFitTheirLabelsInTheirColours) {
  struct Case {
    Side winner;
    const char* text;
    QColor colour;
  };
  for (const Case& c :
       {Case{Side::Player, "JIJ WINT", kPlayerBannerMaroon}, Case{Side::Computer, "IK WIN", kComputerBannerGreen}}) {
    auto* label = Find<QLabel>(Component::Banner(c.winner));
    EXPECT_EQ(label->text(), c.text);
    const QRect text = TextArea(*label);
    EXPECT_TRUE(label->contentsRect().contains(text)) << c.text << " takes " << text.width() << " x " << text.height()
                                                      << " of " << label->width() << " x " << label->height();

    label->show();
    EXPECT_TRUE(Contains(Grab(), Area(PlacementOf(Component::Banner(c.winner)).rect), c.colour)) << c.text;
  }
}

}  // namespace
}  // namespace zumeko
