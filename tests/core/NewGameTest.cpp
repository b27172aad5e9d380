#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace zumeko {
namespace {

using testing::Append;
using testing::MarkerLines;

class NewGameTest : public testing::GameFixture {
 protected:
  // The state and the window must be those of start-up, the scores apart.
  void ExpectAsAfterStartUp(int player_score, int computer_score) {
    GameState expected{};
    expected.player_score = player_score;
    expected.computer_score = computer_score;
    testing::RecordingScreen elsewhere;
    Game(expected, elsewhere).Start();
    EXPECT_EQ(state_.board, Board{});
    EXPECT_EQ(state_.player_markers_shown, expected.player_markers_shown);
    EXPECT_EQ(state_.game_active, expected.game_active);
    EXPECT_EQ(state_.computer_won, expected.computer_won);
    EXPECT_EQ(state_.player_won, expected.player_won);
    EXPECT_EQ(state_.player_turn, expected.player_turn);
    EXPECT_EQ(state_.score_counted, expected.score_counted);
    EXPECT_EQ(state_.player_score, player_score);
    EXPECT_EQ(state_.computer_score, computer_score);

    const testing::RecordingScreen at_start;
    for (const Component component : kAllComponents) {
      EXPECT_EQ(Shown(component), at_start.IsVisible(component)) << component.ObjectName();
    }
    EXPECT_TRUE(game_.Timer().Enabled());
  }
};

TEST_F(NewGameTest, TakesItsStepsInOrderWithoutRepaintingOrWaiting) {
  Run(game_.PlayerColumnClick(4));
  screen_.ClearLog();
  const int now = static_cast<int>(screen_.Now().count());
  const auto at = [now](const char* what) { return std::to_string(now) + ' ' + what; };

  Run(game_.NewGame());

  std::vector<std::string> expected = {at("stop Timer1"), at("show Image129"), at("show Image3")};
  for (const char side : {'g', 'r'}) {
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) {
        expected.push_back(at("hide ") + side + std::to_string(column) + std::to_string(row));
      }
    }
  }
  Append(expected, MarkerLines(now, "show", Side::Player));
  std::vector<std::string> green_hidden = MarkerLines(now, "hide", Side::Computer);
  expected.insert(expected.end(), green_hidden.begin() + 1, green_hidden.end());
  Append(expected, {green_hidden.front(), at("hide Label1"), at("hide Label2"), at("start Timer1")});
  EXPECT_EQ(screen_.Log(), expected);
}

TEST_F(NewGameTest, AfterWinsKeepsTheScoresAndClearsEverythingElse) {
  SetUpBoard("........./........./........./........./........./rrrrggg..");
  state_.player_score = 3;
  state_.computer_score = 2;
  screen_.SetCaption(Component::ScoreLabel(Side::Player), "3");
  screen_.SetCaption(Component::ScoreLabel(Side::Computer), "2");
  state_.player_won = true;
  state_.game_active = false;
  state_.score_counted = true;
  screen_.SetVisible(Component::Banner(Side::Player), true);
  screen_.SetVisible(Component::Disc(Side::Player, 1, 6), false);  // mid-blink

  Run(game_.NewGame());

  ExpectAsAfterStartUp(3, 2);
  EXPECT_EQ(screen_.Caption(Component::ScoreLabel(Side::Player)), "3");
  EXPECT_EQ(screen_.Caption(Component::ScoreLabel(Side::Computer)), "2");
}

TEST_F(NewGameTest, OnTheComputersTurnGivesTheMoveBackToThePlayer) {
  Run(game_.PlayerColumnClick(2));
  ASSERT_FALSE(state_.player_turn);
  Run(game_.NewGame());
  ExpectAsAfterStartUp(0, 0);
}

TEST_F(NewGameTest, OnAFullBoardLetsThePlayerMoveAgain) {
  SetUpBoard("rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg");
  Run(game_.NewGame());
  ExpectAsAfterStartUp(0, 0);
  Run(game_.PlayerColumnClick(7));
  EXPECT_EQ(state_.board.At(7, 6), kPlayerDisc);
}

TEST_F(NewGameTest, RightAfterStartUpOrTwiceInARowChangesNothing) {
  Run(game_.NewGame());
  ExpectAsAfterStartUp(0, 0);
  Run(game_.NewGame());
  ExpectAsAfterStartUp(0, 0);
}

}  // namespace
}  // namespace zumeko
