#include "model/Component.h"

#include <gtest/gtest.h>

#include <set>
#include <string>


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

TEST(ComponentTest, EveryComponentHasItsOwnIndexAndName) {
  std::set<std::string> names;
  for (std::size_t index = 0; index < kAllComponents.size(); ++index) {
    EXPECT_EQ(kAllComponents[index].Index(), static_cast<int>(index)) << kAllComponents[index].ObjectName();
    names.insert(std::string(kAllComponents[index].ObjectName()));
  }
  EXPECT_EQ(names.size(), kAllComponents.size());
}

TEST(ComponentTest, ShownAtStartIsOnlyWhatTheFirstMoveNeeds) {
  for (const Component component : kAllComponents) {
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
    EXPECT_EQ(ShownAtStart(component), expected) << component.ObjectName();
  }
}

}  // namespace
}  // namespace zumeko
