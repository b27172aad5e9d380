#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "referee/CheckLines.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"
#include "support/Named.h"

namespace zumeko {
namespace {

using testing::Named;

struct BlinkCase {
  const char* name;
  const char* board;
  const char* watched;             // object names, space separated; "|" only groups them for the reader
  std::vector<const char*> ticks;  // per tick: 'o' shown, '-' hidden, for each watched picture

  friend void PrintTo(const BlinkCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class BlinkTest : public testing::GameFixture, public ::testing::WithParamInterface<BlinkCase> {
 protected:
  std::string Seen(const char* watched) const {
    std::istringstream names(watched);
    std::string seen;
    for (std::string name; names >> name;) seen += name == "|" ? "|" : (Shown(Named(name)) ? "o" : "-");
    return seen;
  }
};

TEST_P(BlinkTest, TogglesTheLinesAtEveryTick) {
  SetUpBoard(GetParam().board);
  for (const char* expected : GetParam().ticks) {
    Tick();
    EXPECT_EQ(Seen(GetParam().watched), expected) << "at " << screen_.Now().count() << " ms";
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BlinkTest,
                         ::testing::Values(BlinkCase{"OneLine",
                                                     "........./........./........./........./........./rrrr.....",
                                                     "r16 r26 r36 r46",
                                                     {"----", "oooo", "----", "oooo"}},
                                           // The second line's first disc has just been hidden by the first:
                                           // the end disc blinks against the other four.
                                           BlinkCase{"FiveInARow",
                                                     "........./........./........./........./........./rrrrr....",
                                                     "r16 | r26 r36 r46 r56",
                                                     {"-|oooo", "o|----", "-|oooo", "o|----"}},
                                           // The diagonal comes first and leaves the row's first disc alone: seven
                                           // discs blink together.
                                           BlinkCase{"DiagonalAndRowSharingTheirEnd",
                                                     "........./........./r......../.r......./..r....../rrrr.....",
                                                     "r13 r24 r35 r46 r16 r26 r36",
                                                     {"-------", "ooooooo", "-------"}},
                                           BlinkCase{"FiveOnADownLeftDiagonal",
                                                     "....g..../...g...../..g....../.g......./g......../.........",
                                                     "g51 g42 g33 g24 g15",
                                                     {"-----", "ooooo", "-----"}},
                                           // The row changes the column's top disc just before the column is seen.
                                           BlinkCase{"AcrossAndDownThroughOneDisc",
                                                     "........./........./rrrr...../...r...../...r...../...r.....",
                                                     "r13 r23 r33 | r43 r44 r45 r46",
                                                     {"---|oooo", "ooo|----", "---|oooo"}},
                                           BlinkCase{"DiagonalAndRowThroughOneDisc",
                                                     "........./........./......r../.....r.../....r..../...rrrr..",
                                                     "r73 r64 r55 | r46 r56 r66 r76",
                                                     {"---|oooo", "ooo|----", "---|oooo"}}),
                         testing::CaseName{});

using BlinkLineTest = testing::GameFixture;

TEST_F(BlinkLineTest, DecidesByTheFirstPictureAlone) {
  const std::array<Component, kLineLength> line = {Named("r16"), Named("r26"), Named("r36"), Named("r46")};
  screen_.SetVisible(line[1], true);
  screen_.SetVisible(line[3], true);
  BlinkLine(state_, screen_, line);
  for (const Component picture : line) EXPECT_TRUE(Shown(picture)) << picture.ObjectName();

  screen_.SetVisible(line[2], false);
  BlinkLine(state_, screen_, line);
  for (const Component picture : line) EXPECT_FALSE(Shown(picture)) << picture.ObjectName();
}

TEST_F(BlinkLineTest, ShowsTheBannerOfEverySideThatHasWon) {
  const std::array<Component, kLineLength> line = {Named("r16"), Named("r26"), Named("r36"), Named("r46")};
  BlinkLine(state_, screen_, line);
  EXPECT_FALSE(Shown(Component::Banner(Side::Player)));
  EXPECT_FALSE(Shown(Component::Banner(Side::Computer)));

  state_.computer_won = true;
  BlinkLine(state_, screen_, line);
  EXPECT_FALSE(Shown(Component::Banner(Side::Player)));
  EXPECT_TRUE(Shown(Component::Banner(Side::Computer)));

  state_.player_won = true;
  BlinkLine(state_, screen_, line);
  EXPECT_TRUE(Shown(Component::Banner(Side::Player)));
}

}  // namespace
}  // namespace zumeko
