#include <gtest/gtest.h>

#include <QAccessible>
#include <QCursor>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <string>

#include "artwork/Colours.h"
#include "artwork/Layout.h"
#include "support/WindowFixture.h"
#include "ui/WindowScreen.h"

namespace zumeko {
namespace {

using GameWindowTest = testing::WindowFixture;

TEST_F(GameWindowTest, StartsWithTheLayoutsComponentsAndState) {
  EXPECT_EQ(window_.objectName(), "Form1");
  EXPECT_EQ(window_.windowTitle(), "Zumeko");
  for (const Placement& placement : kLayout) {
    EXPECT_EQ(Shown(placement.component), ShownAtStart(placement.component)) << placement.component.ObjectName();
  }
  EXPECT_TRUE(state_.game_active);
  EXPECT_TRUE(state_.player_turn);
}

TEST_F(GameWindowTest, IsAFixedDialogFrameCentredOnTheDesktop) {
  const QSize client(kClientWidth, kClientHeight);
  EXPECT_EQ(window_.size(), client);
  EXPECT_EQ(window_.minimumSize(), client);
  EXPECT_EQ(window_.maximumSize(), client);

  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  const QPointF offset = QRectF(window_.geometry()).center() - QRectF(window_.screen()->availableGeometry()).center();
  EXPECT_LE(offset.manhattanLength(), 1.0) << offset.x() << ", " << offset.y();
}

TEST_F(GameWindowTest, PlacesEveryComponentWhereTheLayoutSays) {
  for (const Placement& placement : kLayout) {
    const Rect& rect = placement.rect;
    EXPECT_EQ(Find(placement.component)->geometry(), QRect(rect.left, rect.top, rect.width, rect.height))
        << placement.component.ObjectName();
  }
}

// Where components overlap, the later one in the layout is painted above:
// "IK WIN" above "JIJ WINT", and the button above every picture; the
// keyboard's cursor above them all.
TEST_F(GameWindowTest, StacksTheComponentsInCreationOrder) {
  std::string layout_order;
  for (const Placement& placement : kLayout) layout_order += std::string(placement.component.ObjectName()) + ' ';
  layout_order += "Cursor ";
  std::string window_order;
  for (const QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    window_order += child->objectName().toStdString() + ' ';
  }
  EXPECT_EQ(window_order, layout_order);
}

// A reader finds both markers of a column as one button, named after it.
TEST_F(GameWindowTest, MarkersShowAHandAndEveryControlIsNamedForScreenReaders) {
  for (const Side side : kSides) {
    for (int column = 1; column <= kColumnCount; ++column) {
      const QWidget* marker = Find(Component::Marker(side, column));
      EXPECT_EQ(marker->cursor().shape(), Qt::PointingHandCursor) << marker->objectName().toStdString();
    }
  }
  for (int column = 1; column <= kColumnCount; ++column) {
    EXPECT_NE(ColumnButton(column), nullptr) << column;
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find(Component::NewGameButton()))->text(QAccessible::Name),
            "Opnieuw");
}

TEST_F(GameWindowTest, HasAnIconOfARedAndAGreenDisc) {
  const QImage icon = window_.windowIcon().pixmap(32).toImage();
  ASSERT_FALSE(icon.isNull());
  // The red disc above left, the green one below right, nothing in the
  // other corners.
  EXPECT_EQ(icon.pixelColor(8, 8), kRedFace);
  EXPECT_EQ(icon.pixelColor(23, 23), kGreenFace);
  EXPECT_EQ(icon.pixelColor(0, 31).alpha(), 0);
  EXPECT_EQ(icon.pixelColor(31, 0).alpha(), 0);
}

// The font ships with the program, so the texts look the same on every
// machine, whatever fonts it has.
TEST_F(GameWindowTest, TextsUseTheShippedFontAtTheirSizes) {
  struct Case {
    Component component;
    int pixels;
    bool bold;
  };
  for (const Case& c :
       {Case{Component::Banner(Side::Player), 24, true}, Case{Component::Banner(Side::Computer), 24, true},
        Case{Component::ScoreLabel(Side::Player), 13, true}, Case{Component::ScoreLabel(Side::Computer), 13, true},
        Case{Component::NewGameButton(), 11, false}}) {
    const QFontInfo font(Find(c.component)->font());
    EXPECT_EQ(font.family(), "Liberation Sans") << c.component.ObjectName();
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.component.ObjectName();
    EXPECT_EQ(font.bold(), c.bold) << c.component.ObjectName();
  }
}

TEST_F(GameWindowTest, AScoreLabelGrowsToTheRightWithItsText) {
  for (const Side side : kSides) {
    const Component label = Component::ScoreLabel(side);
    auto* widget = Find<QLabel>(label);
    QWidget elsewhere;
    WindowScreen screen(elsewhere);
    screen.Adopt(label, widget);

    screen.SetCaption(label, "1234567");

    const Rect start = PlacementOf(label).rect;
    EXPECT_EQ(widget->text(), "1234567");
    EXPECT_EQ(widget->pos(), QPoint(start.left, start.top));
    EXPECT_EQ(widget->height(), start.height);
    const QRect text = TextArea(*widget);
    EXPECT_TRUE(widget->contentsRect().contains(text)) << widget->width() << " for a text " << text.width() << " wide";
  }
}

TEST_F(GameWindowTest, AClickOnARedMarkerDropsTheDiscAndHandsTheMarkersOver) {
  Timer()->stop();  // so that the computer does not answer
  QTest::mouseClick(Find(Component::Marker(Side::Player, 4)), Qt::LeftButton);
  ASSERT_TRUE(WaitUntilIdle());

  EXPECT_EQ(state_.board.At(4, 6), kPlayerDisc);
  EXPECT_TRUE(Shown(Component::Disc(Side::Player, 4, 6)));
  for (int row = 1; row < kRowCount; ++row) EXPECT_FALSE(Shown(Component::Disc(Side::Player, 4, row)));
  for (int column = 1; column <= kColumnCount; ++column) {
    EXPECT_TRUE(Shown(Component::Marker(Side::Computer, column)));
    EXPECT_FALSE(Shown(Component::Marker(Side::Player, column)));
  }
}

// The window system repeats a held key as a release and a press at one
// moment of its clock; Qt does not always mark them as a repeat.
TEST_F(GameWindowTest, AKeyRepeatedByTheWindowSystemMakesNoMove) {
  Timer()->stop();  // so that the computer does not answer
  const auto send = [this](QEvent::Type type, quint64 timestamp) {
    QKeyEvent key(type, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    key.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&window_, &key);
  };
  send(QEvent::KeyRelease, 1000);
  send(QEvent::KeyPress, 1000);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(state_.board, Board{}) << "a repeat";
  send(QEvent::KeyPress, 1040);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(state_.board.At(4, 6), kPlayerDisc) << "a new press";
}

}  // namespace
}  // namespace zumeko
