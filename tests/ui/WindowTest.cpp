#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "model/GameState.h"
#include "model/Layout.h"
#include "ui/TForm1.h"

namespace zumeko {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { form_.show(); }

  QWidget* Find(Component component) const {
    auto* widget = form_.findChild<QWidget*>(QString::fromLatin1(component.ObjectName()));
    EXPECT_NE(widget, nullptr) << component.ObjectName();
    return widget;
  }

  bool Shown(Component component) const { return !Find(component)->isHidden(); }

  GameState state_{};
  TForm1 form_{state_};
};

TEST_F(WindowTest, StartsWithTheLayoutsComponentsAndState) {
  EXPECT_EQ(form_.objectName(), "Form1");
  EXPECT_EQ(form_.windowTitle(), "Zumeko");
  for (const Placement& placement : kLayout) {
    EXPECT_EQ(Shown(placement.component), placement.shown_at_start) << placement.component.ObjectName();
  }
  EXPECT_TRUE(state_.GameActive);
  EXPECT_TRUE(state_.PlayerTurn);
}

TEST_F(WindowTest, AClickOnARedMarkerDropsTheDiscAndHandsTheMarkersOver) {
  QTest::mouseClick(Find(Component::Marker(Side::Player, 4)), Qt::LeftButton);

  EXPECT_EQ(state_.Board.At(4, 6), kPlayerDisc);
  EXPECT_TRUE(Shown(Component::Disc(Side::Player, 4, 6)));
  for (int row = 1; row < kRowCount; ++row) EXPECT_FALSE(Shown(Component::Disc(Side::Player, 4, row)));
  for (int column = 1; column <= kColumnCount; ++column) {
    EXPECT_TRUE(Shown(Component::Marker(Side::Computer, column)));
    EXPECT_FALSE(Shown(Component::Marker(Side::Player, column)));
  }
}

}  // namespace
}  // namespace zumeko
