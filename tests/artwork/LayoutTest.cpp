#include "artwork/Layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zumeko {
namespace {

TEST(LayoutTest, PlacesEveryComponentOnce) {
  std::set<int> placed;
  for (const Placement& placement : kLayout) placed.insert(placement.component.Index());
  EXPECT_EQ(placed.size(), kAllComponents.size());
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
}

}  // namespace
}  // namespace zumeko
