#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "support/GameFixture.h"

namespace zumeko {
namespace {

using namespace std::chrono_literals;

// The player's columns of a game the player wins against the computer's
// rule list: it answers 3, 2, 1 and 5, and the last disc makes four in row 6.
constexpr int kWinningColumns[] = {4, 7, 8, 6, 9};
constexpr const char* kFinalBoard = "........./........./........./........./........./gggrgrrrr";

class WholeGameTest : public testing::GameFixture {
 protected:
  // Clicks the red marker over `column`, then lets the ticks run until the
  // red markers are back or the game is over.
  void PlayerPlays(int column) {
    ASSERT_TRUE(Shown(Component::Marker(Side::Player, column))) << "column " << column;
    Run(game_.PlayerColumnClick(column));
    for (int tick = 0; tick < 4 && !state_.player_turn && state_.game_active; ++tick) Tick();
  }
};

TEST_F(WholeGameTest, FromTheFirstClickToTheBanner) {
  // The first move ends at 800 ms; the tick due at 500 ms runs then, and the
  // computer's answer lands 800 ms later.
  Run(game_.PlayerColumnClick(kWinningColumns[0]));
  EXPECT_EQ(screen_.Now(), 800ms);
  Tick();
  EXPECT_EQ(screen_.Now(), 1600ms);
  EXPECT_EQ(ToText(state_.board), "........./........./........./........./........./..gr.....");
  EXPECT_TRUE(state_.player_turn);

  for (const int column : {7, 8, 6, 9}) PlayerPlays(column);
  EXPECT_EQ(ToText(state_.board), kFinalBoard);
  EXPECT_TRUE(Shown(Component::Banner(Side::Player)));
  EXPECT_FALSE(Shown(Component::Banner(Side::Computer)));
  EXPECT_FALSE(state_.game_active);
  EXPECT_EQ(state_.player_score, 1);
  EXPECT_EQ(screen_.Caption(Component::ScoreLabel(Side::Player)), "1");
  EXPECT_EQ(screen_.Caption(Component::ScoreLabel(Side::Computer)), "0");
}

TEST_F(WholeGameTest, AfterThePlayersWinTheComputerIsRefusedAtEveryTickWhileTheLineBlinks) {
  for (const int column : kWinningColumns) PlayerPlays(column);
  ASSERT_FALSE(state_.game_active);
  const Component end_of_line = Component::Disc(Side::Player, 9, 6);
  for (int tick = 0; tick < 4; ++tick) {
    const bool shown_before = Shown(end_of_line);
    const std::chrono::milliseconds at = NextTickDue();
    screen_.ClearLog();
    Tick();
    EXPECT_EQ(Shown(end_of_line), !shown_before) << "the four blinks with the tick";
    EXPECT_EQ(screen_.Now(), at) << "the computer's play is refused without a wait";
    EXPECT_FALSE(state_.player_turn);
    EXPECT_EQ(ToText(state_.board), kFinalBoard);
  }
  EXPECT_EQ(state_.player_score, 1);
  EXPECT_TRUE(MarkersShown(Side::Computer, true));

  // Any click is refused; "Opnieuw" starts the next game and keeps the score.
  Run(game_.ComputerColumnClick(5));
  EXPECT_EQ(ToText(state_.board), kFinalBoard);
  Run(game_.NewGame());
  EXPECT_EQ(state_.board, Board{});
  EXPECT_EQ(state_.player_score, 1);
  PlayerPlays(5);
  EXPECT_EQ(state_.board.At(5, 6), kPlayerDisc);
}

}  // namespace
}  // namespace zumeko
