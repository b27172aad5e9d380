#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace zumeko {
namespace {

using StartUpTest = testing::GameFixture;

// Every flag as Game::Start sets it, each in its own check so that a failure
// names the flag; the scores are whatever they were.
void ExpectStartingState(const GameState& state, int player_score, int computer_score) {
  EXPECT_EQ(state.board, Board{});
  EXPECT_TRUE(state.player_markers_shown);
  EXPECT_TRUE(state.game_active);
  EXPECT_TRUE(state.player_turn);
  EXPECT_FALSE(state.computer_won);
  EXPECT_FALSE(state.player_won);
  EXPECT_FALSE(state.score_counted);
  EXPECT_EQ(state.player_score, player_score);
  EXPECT_EQ(state.computer_score, computer_score);
}

TEST_F(StartUpTest, SetsTheStartingStateAndLeavesTheWindowAsLaidOut) {
  ExpectStartingState(state_, 0, 0);
  EXPECT_TRUE(screen_.Log().empty()) << "Game::Start touches no component";
  EXPECT_TRUE(game_.Timer().Enabled());
}

TEST_F(StartUpTest, ResetsEverythingButTheScores) {
  SetUpBoard("rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg");
  state_ = {.board = state_.board,
            .player_markers_shown = false,
            .game_active = false,
            .computer_won = true,
            .player_won = true,
            .player_turn = false,
            .score_counted = true,
            .player_score = 4,
            .computer_score = 7};
  game_.Start();
  ExpectStartingState(state_, 4, 7);
}

}  // namespace
}  // namespace zumeko
