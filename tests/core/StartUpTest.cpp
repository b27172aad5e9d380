#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace zumeko {
namespace {

using StartUpTest = testing::GameFixture;

// Every flag as FormCreate sets it, each in its own check so that a failure
// names the flag; the scores are whatever they were.
void ExpectStartingState(const GameState& state, int player_score, int computer_score) {
  EXPECT_EQ(state.Board, Board{});
  EXPECT_TRUE(state.PlayerMarkersShown);
  EXPECT_TRUE(state.GameActive);
  EXPECT_TRUE(state.PlayerTurn);
  EXPECT_FALSE(state.ComputerWon);
  EXPECT_FALSE(state.PlayerWon);
  EXPECT_FALSE(state.ScoreCounted);
  EXPECT_EQ(state.PlayerScore, player_score);
  EXPECT_EQ(state.ComputerScore, computer_score);
}

TEST_F(StartUpTest, SetsTheStartingStateAndLeavesTheWindowAsLaidOut) {
  ExpectStartingState(state_, 0, 0);
  EXPECT_TRUE(screen_.Log().empty()) << "FormCreate touches no component";
  EXPECT_TRUE(game_.Timer1().Enabled());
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
  ExpectStartingState(state_, 4, 7);
}

}  // namespace
}  // namespace zumeko
