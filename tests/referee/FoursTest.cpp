#include "referee/Fours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {
namespace {

// "player 3 (1,6)": the side, the pass and the anchor of each four found.
std::vector<std::string> Describe(const Fours& fours) {
  std::vector<std::string> lines;
  for (const Four& four : fours) {
    lines.push_back(std::string(four.side == Side::Player ? "player " : "computer ") + std::to_string(four.pass) +
                    " (" + std::to_string(four.line.column) + "," + std::to_string(four.line.row) + ")");
  }
  return lines;
}

struct FoursCase {
  const char* name;
  const char* board;
  std::vector<std::string> fours;

  friend void PrintTo(const FoursCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class FindFoursTest : public ::testing::TestWithParam<FoursCase> {};

TEST_P(FindFoursTest, FindsEveryFourInScanOrder) {
  const ParsedBoard parsed = ParseBoard(GetParam().board);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(Describe(FindFours(parsed.board)), GetParam().fours);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FindFoursTest,
    ::testing::Values(
        FoursCase{"Empty", "........./........./........./........./........./.........", {}},
        // Three and one of the other side, or three and a gap, is no four.
        FoursCase{"ThreeAndOneOrAGap", "........./........./rrrg...../gggr...../rrr....../ggg......", {}},
        FoursCase{"FullWithoutAFour", "rrggrrggr/rrggrrggr/rrggrrggr/ggrrggrrg/rrggrrggr/rrggrrggr", {}},
        FoursCase{"BottomRow", "........./........./........./........./........./rrrr.....", {"player 3 (1,6)"}},
        FoursCase{"RightColumn", "........./........./........g/........g/........g/........g", {"computer 4 (9,3)"}},
        FoursCase{"DownLeftAlongTheRightEdge",
                  "........./........./........r/.......r./......r../.....r...",
                  {"player 1 (9,3)"}},
        FoursCase{"DownRightToTheCorner",
                  "........./........./.....g.../......g../.......g./........g",
                  {"computer 2 (6,3)"}},
        FoursCase{"TopRowRightEnd", ".....rrrr/........./........./........./........./.........", {"player 3 (6,1)"}},
        FoursCase{
            "DownLeftFromTheTop", "...g...../..g....../.g......./g......../........./.........", {"computer 1 (4,1)"}},
        FoursCase{"FiveInARow",
                  "........./........./........./........./........./rrrrr....",
                  {"player 3 (1,6)", "player 3 (2,6)"}},
        // Column 4 comes before column 5 in the first pass.
        FoursCase{"FiveOnADiagonal",
                  "....r..../...r...../..r....../.r......./r......../.........",
                  {"player 1 (4,2)", "player 1 (5,1)"}},
        FoursCase{"AcrossBeforeDown",
                  "........./........./rrrr...../...r...../...r...../...r.....",
                  {"player 3 (1,3)", "player 4 (4,3)"}},
        FoursCase{"BothSides",
                  "........./........./g......../g......../g......../grrrr....",
                  {"player 3 (2,6)", "computer 4 (1,3)"}}),
    testing::CaseName{});

TEST(FindFoursTest, ExaminesNinetyNineWindowsAllOnTheBoard) {
  std::size_t lines = 0;
  for (const ScanPass& pass : kScanPasses) {
    for (int column = pass.first_column; column <= pass.last_column; ++column) {
      for (int row = pass.first_row; row <= pass.last_row; ++row) {
        const Line line{column, row, pass.direction, kLineLength};
        for (int index = 0; index < kLineLength; ++index) {
          EXPECT_TRUE(IsColumn(line.ColumnAt(index))) << "pass " << pass.number;
          EXPECT_TRUE(IsRow(line.RowAt(index))) << "pass " << pass.number;
        }
        ++lines;
      }
    }
  }
  EXPECT_EQ(lines, kLinesOfFour);

  // A board full of one side holds every one of them.
  const ParsedBoard full = ParseBoard("ggggggggg/ggggggggg/ggggggggg/ggggggggg/ggggggggg/ggggggggg");
  EXPECT_EQ(FindFours(full.board).size(), kLinesOfFour);
}

}  // namespace
}  // namespace zumeko
