#include "model/Component.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/Layout.h"

namespace zumeko {
namespace {

TEST(ComponentTest, ObjectNamesFollowTheWindow) {
  struct Case {
    Component component;
    const char* name;
  };
  for (const Case& c : {
           Case{Component::Disc(Side::Player, 3, 4), "r34"},
           Case{Component::Disc(Side::Player, 1, 1), "r11"},
           Case{Component::Disc(Side::Computer, 9, 6), "g96"},
           Case{Component::Marker(Side::Player, 1), "Image4"},
           Case{Component::Marker(Side::Player, 4), "Image25"},
           Case{Component::Marker(Side::Player, 9), "Image60"},
           Case{Component::Marker(Side::Computer, 1), "Image2"},
           Case{Component::Marker(Side::Computer, 2), "Image73"},
           Case{Component::Marker(Side::Computer, 9), "Image122"},
           Case{Component::Banner(Side::Player), "Label1"},
           Case{Component::Banner(Side::Computer), "Label2"},
           Case{Component::ScoreLabel(Side::Player), "Label4"},
           Case{Component::ScoreLabel(Side::Computer), "Label6"},
           Case{Component::ScoreIcon(Side::Player), "Image3"},
           Case{Component::ScoreIcon(Side::Computer), "Image129"},
           Case{Component::BoardPicture(), "Image1"},
           Case{Component::NewGameButton(), "SpeedButton1"},
       }) {
    EXPECT_EQ(c.component.ObjectName(), c.name);
  }
}

TEST(ComponentTest, TheLayoutHoldsEveryComponentOnceUnderItsOwnName) {
  std::set<int> indices;
  std::set<std::string> names;
  for (const Placement& placement : kLayout) {
    indices.insert(placement.component.Index());
    names.insert(std::string(placement.component.ObjectName()));
  }
  EXPECT_EQ(indices.size(), kLayout.size());
  EXPECT_EQ(names.size(), kLayout.size());
  EXPECT_EQ(*indices.begin(), 0);
  EXPECT_EQ(*indices.rbegin(), kComponentCount - 1);
}

TEST(LayoutTest, KeepsTheCreationOrder) {
  std::string order;
  for (std::size_t i = 0; i < 12; ++i) order += std::string(kLayout[i].component.ObjectName()) + ' ';
  EXPECT_EQ(order, "Image4 Image1 Image2 r16 r15 r14 r13 r12 r11 Image11 r21 r22 ");
  const auto name_at = [](std::size_t i) { return kLayout[i].component.ObjectName(); };
  EXPECT_EQ(name_at(65), "g11");
  EXPECT_EQ(name_at(71), "Image73");
  // The banners come late, "IK WIN" after "JIJ WINT", so it is painted above it.
  EXPECT_EQ(name_at(kLayout.size() - 7), "Label1");
  EXPECT_EQ(name_at(kLayout.size() - 6), "Label2");
  EXPECT_EQ(name_at(kLayout.size() - 1), "SpeedButton1");
}

TEST(LayoutTest, PlacesDiscsAndMarkersOnTheColumnAndRowTables) {
  EXPECT_EQ(PlacementOf(Component::Disc(Side::Player, 1, 1)).rect, (Rect{59, 110, 34, 36}));
  EXPECT_EQ(PlacementOf(Component::Disc(Side::Computer, 7, 6)).rect, (Rect{366, 360, 34, 36}));
  EXPECT_EQ(PlacementOf(Component::Disc(Side::Player, 9, 3)).rect, (Rect{467, 210, 34, 36}));
  EXPECT_EQ(PlacementOf(Component::Marker(Side::Player, 7)).rect, (Rect{364, 48, 37, 39}));
  EXPECT_EQ(PlacementOf(Component::Marker(Side::Computer, 9)).rect, (Rect{465, 48, 37, 39}));
  // The markers end just above the board picture.
  EXPECT_EQ(kMarkerTop + kMarkerHeight, 87);
  EXPECT_EQ(kBoardRect.top, 88);
}

TEST(LayoutTest, ShowsAtStartOnlyWhatTheFirstMoveNeeds) {
  for (const Placement& placement : kLayout) {
    const Component component = placement.component;
    const bool expected = [&] {
      switch (component.kind()) {
        case Component::Kind::Disc:
        case Component::Kind::Banner:
          return false;
        case Component::Kind::Marker:
          return component.side() == Side::Player;
        default:
          return true;
      }
    }();
    EXPECT_EQ(placement.shown_at_start, expected) << component.ObjectName();
  }
}

}  // namespace
}  // namespace zumeko
