/*
 * Pins the mapping from typed components to window object names, and the order of kAllComponents.
 * The first test spells out names for components built by the factory functions, the second walks
 * the whole list to show that index and position agree and that no name repeats, and the third
 * joins the names of the components visible at the start.
 */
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
  // A disc's name is its side's letter, then the column, then the row. The player's marker numbers
  // step by 7 from 4, so column 4 gives 4 + 3 * 7 = 25. The computer's step by 7 from column 2, so
  // column 9 gives 73 + 7 * 7 = 122, while column 1 stands apart as 2.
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
  // A set drops duplicates, so a repeated name would make it smaller than the list.
  EXPECT_EQ(names.size(), kAllComponents.size());
}

// The red markers, the scores, the board and the button; the discs, the
// banners and the green markers come later.
TEST(ComponentTest, ShownAtStartIsOnlyWhatTheFirstMoveNeeds) {
  std::string shown;
  for (const Component component : kAllComponents) {
    if (ShownAtStart(component)) shown += std::string(component.ObjectName()) + ' ';
  }
  // The order of kAllComponents counts here as well as the selection, and the last name also ends
  // in a space.
  EXPECT_EQ(shown,
            "Image4 Image11 Image18 Image25 Image32 Image39 Image46 Image53 Image60 "
            "Label4 Label6 Image3 Image129 Image1 SpeedButton1 ");
}

}  // namespace
}  // namespace zumeko
