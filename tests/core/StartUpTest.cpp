#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace zumeko {
namespace {

using StartUpTest = testing::GameFixture;

TEST_F(StartUpTest, SetsTheStartingStateAndLeavesTheWindowAsLaidOut) {
  EXPECT_EQ(state_.Board, Board{});
  EXPECT_TRUE(state_.PlayerMarkersShown);
  EXPECT_TRUE(state_.GameActive);
  EXPECT_TRUE(state_.PlayerTurn);
  EXPECT_FALSE(state_.ComputerWon);
  EXPECT_FALSE(state_.PlayerWon);
  EXPECT_FALSE(state_.ScoreCounted);
  EXPECT_EQ(state_.PlayerScore, 0);
  EXPECT_EQ(state_.ComputerScore, 0);
  EXPECT_TRUE(screen_.Log().empty()) << "FormCreate touches no component";
  EXPECT_TRUE(screen_.TimerEnabled());
}

TEST_F(StartUpTest, ResetsEverythingButTheScores) {
  SetUpBoard("rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg");
  state_ = {.Board = state_.Board,
            .PlayerMarkersShown = false,
            .GameActive = false,
            .ComputerWon = true,
            .PlayerWon = true,
            .PlayerTurn = false,
            .ScoreCounted = true,
            .PlayerScore = 4,
            .ComputerScore = 7};
  game_.FormCreate();
  EXPECT_EQ(state_.Board, Board{});
  EXPECT_TRUE(state_.PlayerMarkersShown);
  EXPECT_TRUE(state_.GameActive);
  EXPECT_TRUE(state_.PlayerTurn);
  EXPECT_FALSE(state_.ComputerWon);
  EXPECT_FALSE(state_.PlayerWon);
  EXPECT_FALSE(state_.ScoreCounted);
  EXPECT_EQ(state_.PlayerScore, 4);
  EXPECT_EQ(state_.ComputerScore, 7);
}

}  // namespace
}  // namespace zumeko
