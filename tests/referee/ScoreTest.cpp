#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/Named.h"

namespace zumeko {
namespace {

using testing::Named;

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

TEST_F(ScoreTest, APlayersFourIsAnnouncedAndCountedOnce) {
  SetUpBoard(kPlayersFour);
  Tick();
  EXPECT_TRUE(state_.PlayerWon);
  EXPECT_FALSE(state_.ComputerWon);
  EXPECT_FALSE(state_.GameActive);
  EXPECT_TRUE(Shown(Named("Label1")));
  EXPECT_FALSE(Shown(Named("Label2")));
  EXPECT_EQ(state_.PlayerScore, 1);
  EXPECT_EQ(state_.ComputerScore, 0);
  EXPECT_TRUE(state_.ScoreCounted);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"caption Label4 1", "caption Label6 0"}));

  screen_.ClearLog();
  for (int tick = 0; tick < 3; ++tick) Tick();
  EXPECT_EQ(state_.PlayerScore, 1);
  EXPECT_TRUE(Captions().empty());
}

TEST_F(ScoreTest, AComputersFourRewritesBothCaptionsThePlayersFirst) {
  SetUpBoard(kComputersFour);
  Tick();
  EXPECT_TRUE(state_.ComputerWon);
  EXPECT_TRUE(Shown(Named("Label2")));
  EXPECT_FALSE(Shown(Named("Label1")));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"caption Label4 0", "caption Label6 1"}));
}

TEST_F(ScoreTest, BothSidesFoundInOneTickBothWin) {
  SetUpBoard(kBothFours);
  Tick();
  EXPECT_TRUE(state_.PlayerWon && state_.ComputerWon);
  EXPECT_TRUE(Shown(Named("Label1")) && Shown(Named("Label2")));
  EXPECT_EQ(ScoreShown(Side::Player), "1");
  EXPECT_EQ(ScoreShown(Side::Computer), "1");
}

TEST_F(ScoreTest, NoFourChangesNothing) {
  SetUpBoard("rrggrrggr/rrggrrggr/rrggrrggr/ggrrggrrg/rrggrrggr/rrggrrggr");
  for (int tick = 0; tick < 3; ++tick) Tick();
  EXPECT_TRUE(screen_.Log().empty());
  EXPECT_TRUE(state_.GameActive);
  EXPECT_FALSE(state_.PlayerWon || state_.ComputerWon || state_.ScoreCounted);
}

TEST_F(ScoreTest, TheScoresLastAcrossNewGames) {
  for (int game = 1; game <= 10; ++game) {
    SetUpBoard(kPlayersFour);
    Tick();
    Tick();
    game_.SpeedButton1Click();
  }
  SetUpBoard(kComputersFour);
  Tick();
  game_.SpeedButton1Click();
  EXPECT_EQ(state_.PlayerScore, 10);
  EXPECT_EQ(state_.ComputerScore, 1);
  EXPECT_EQ(ScoreShown(Side::Player), "10");
  EXPECT_EQ(ScoreShown(Side::Computer), "1");
  EXPECT_FALSE(Shown(Named("Label1")) || Shown(Named("Label2")));
}

}  // namespace
}  // namespace zumeko
