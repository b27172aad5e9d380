#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/GameFixture.h"

namespace zumeko {
namespace {

constexpr const char* kPlayersFour = "........./........./........./........./........./rrrr.gg.g";
constexpr const char* kComputersFour = "........./........./........./........./r.r.r..../ggggr....";
constexpr const char* kBothFours = "........./........./g......../g......../g......../grrrr....";

class ScoreTest : public testing::GameFixture {
 protected:
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const std::string& line : screen_.Log()) {
      if (line.find(" caption ") != std::string::npos) captions.push_back(line.substr(line.find("caption")));
    }
    return captions;
  }

  const std::string& ScoreShown(Side side) const { return screen_.Caption(Component::ScoreLabel(side)); }
};

struct Winners {
  bool player = false;
  bool computer = false;
};

// A board with a four, who has won on it, and the captions the first tick
// writes: both, the player's first, whoever has won.
struct ResultCase {
  const char* name;
  const char* board;
  Winners won;
  std::vector<std::string> captions;

  friend void PrintTo(const ResultCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class ResultTest : public ScoreTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTest, IsShownAndCountedOnce) {
  const ResultCase& result = GetParam();
  SetUpBoard(result.board);
  Tick();
  EXPECT_EQ(state_.player_won, result.won.player);
  EXPECT_EQ(state_.computer_won, result.won.computer);
  EXPECT_FALSE(state_.game_active);
  EXPECT_EQ(Shown(Component::Banner(Side::Player)), result.won.player);
  EXPECT_EQ(Shown(Component::Banner(Side::Computer)), result.won.computer);
  EXPECT_EQ(state_.player_score, result.won.player ? 1 : 0);
  EXPECT_EQ(state_.computer_score, result.won.computer ? 1 : 0);
  EXPECT_TRUE(state_.score_counted);
  EXPECT_EQ(Captions(), result.captions);

  screen_.ClearLog();
  for (int tick = 0; tick < 3; ++tick) Tick();
  EXPECT_EQ(state_.player_score, result.won.player ? 1 : 0);
  EXPECT_EQ(state_.computer_score, result.won.computer ? 1 : 0);
  EXPECT_TRUE(Captions().empty()) << "the result is counted once";
}

INSTANTIATE_TEST_SUITE_P(
    Fours, ResultTest,
    ::testing::Values(
        ResultCase{"PlayersFour", kPlayersFour, {.player = true}, {"caption Label4 1", "caption Label6 0"}},
        ResultCase{"ComputersFour", kComputersFour, {.computer = true}, {"caption Label4 0", "caption Label6 1"}},
        // Found in the same tick, both win.
        ResultCase{
            "BothSides", kBothFours, {.player = true, .computer = true}, {"caption Label4 1", "caption Label6 1"}}),
    testing::CaseName{});

TEST_F(ScoreTest, NoFourChangesNothing) {
  SetUpBoard("rrggrrggr/rrggrrggr/rrggrrggr/ggrrggrrg/rrggrrggr/rrggrrggr");
  for (int tick = 0; tick < 3; ++tick) Tick();
  EXPECT_TRUE(screen_.Log().empty());
  EXPECT_TRUE(state_.game_active);
  EXPECT_FALSE(state_.player_won);
  EXPECT_FALSE(state_.computer_won);
  EXPECT_FALSE(state_.score_counted);
}

TEST_F(ScoreTest, TheScoresLastAcrossNewGames) {
  for (int game = 1; game <= 10; ++game) {
    SetUpBoard(kPlayersFour);
    Tick();
    Tick();
    Run(game_.NewGame());
  }
  SetUpBoard(kComputersFour);
  Tick();
  Run(game_.NewGame());
  EXPECT_EQ(state_.player_score, 10);
  EXPECT_EQ(state_.computer_score, 1);
  EXPECT_EQ(ScoreShown(Side::Player), "10");
  EXPECT_EQ(ScoreShown(Side::Computer), "1");
  EXPECT_FALSE(Shown(Component::Banner(Side::Player)));
  EXPECT_FALSE(Shown(Component::Banner(Side::Computer)));
}

}  // namespace
}  // namespace zumeko
