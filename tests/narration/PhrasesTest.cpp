// What a screen reader is told of a finished game: which side won, and where
// its four lies.

#include "narration/Phrases.h"

#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {
namespace {

struct ResultCase {
  const char* name;
  const char* board;
  bool player_won;
  bool computer_won;
  const char* told;

  friend void PrintTo(const ResultCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class ResultNewsTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultNewsTest, NamesTheWinnersFour) {
  const ResultCase& c = GetParam();
  GameState state{};
  state.board = ParseBoard(c.board).board;
  state.player_won = c.player_won;
  state.computer_won = c.computer_won;
  state.player_score = c.player_won ? 1 : 0;
  state.computer_score = c.computer_won ? 1 : 0;
  EXPECT_EQ(ResultNews(state), c.told);
  EXPECT_EQ(ResultNews(state).find_first_of(":-"), std::string::npos) << "read aloud, or not as a range";
}

// Each four is named from its left end, or from its top when it stands
// upright; where a side has several, the first the referee finds.
INSTANTIATE_TEST_SUITE_P(
    Fours, ResultNewsTest,
    ::testing::Values(ResultCase{"AcrossARow", "........./........./........./........./........./...rrrr..", true,
                                 false, "JIJ WINT rij 6 kolom 4 tot 7"},
                      ResultCase{"UpAColumn", "........./........./..g....../..g....../..g....../..g.rrr..", false,
                                 true, "IK WIN kolom 3 rij 3 tot 6"},
                      ResultCase{"DownToTheRight", "........./........./r......../gr......./ggr....../gggr.....", true,
                                 false, "JIJ WINT kolom 1 tot 4 rij 3 tot 6"},
                      ResultCase{"DownToTheLeft", "........./........./......g../.....gr../....grr../...grrr..", false,
                                 true, "IK WIN kolom 4 tot 7 rij 6 tot 3"},
                      ResultCase{"BothAtOnce", "........./........./........g/........g/........g/rrrr....g", true,
                                 true, "JIJ WINT rij 6 kolom 1 tot 4. IK WIN kolom 9 rij 3 tot 6"}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
