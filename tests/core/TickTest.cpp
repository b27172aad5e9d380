#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "support/GameFixture.h"

namespace zumeko {
namespace {

using namespace std::chrono_literals;

using TickTest = testing::GameFixture;

TEST_F(TickTest, TicksEveryFiveHundredMillisecondsAndOnlyJudgeWhileThePlayerIsToMove) {
  Wait(1600ms);
  EXPECT_EQ(NextTickDue(), 2000ms);
  EXPECT_TRUE(screen_.Log().empty());
  EXPECT_TRUE(state_.player_turn);
}

TEST_F(TickTest, AUserClickOnAGreenMarkerMakesTheComputersMove) {
  Run(game_.PlayerColumnClick(3));
  Run(game_.ComputerColumnClick(5));
  EXPECT_TRUE(state_.player_turn);
  EXPECT_EQ(ToText(state_.board), "........./........./........./........./........./..r.g....");
  screen_.ClearLog();
  Tick();
  EXPECT_TRUE(screen_.Log().empty()) << "the computer has moved already";
}

TEST_F(TickTest, ATickDueDuringAMoveRunsWhenItEndsAndIsNotMadeUp) {
  Wait(400ms);
  Run(game_.PlayerColumnClick(1));  // 800 ms, over the tick due at 500 ms
  EXPECT_EQ(screen_.Now(), 1200ms);
  EXPECT_EQ(NextTickDue(), 500ms);
  screen_.ClearLog();
  Tick();  // the computer answers as soon as the move has ended
  ASSERT_FALSE(screen_.Log().empty());
  EXPECT_EQ(screen_.Log().front().substr(0, 5), "1200 ");
  EXPECT_EQ(NextTickDue(), 1700ms);
}

TEST_F(TickTest, ANewGameStartsAFreshPeriod) {
  Wait(1300ms);
  Run(game_.NewGame());
  EXPECT_EQ(NextTickDue(), 1800ms);
  EXPECT_TRUE(game_.Timer().Enabled());
}

TEST_F(TickTest, AfterTheComputersWinTheTicksOnlyJudge) {
  SetUpBoard("........./........./........./........./r.r.r..../ggggr....");
  Tick();
  ASSERT_FALSE(state_.game_active);
  const Board board = state_.board;
  for (int tick = 0; tick < 4; ++tick) Tick();
  EXPECT_TRUE(state_.player_turn);
  EXPECT_EQ(state_.board, board);
}

}  // namespace
}  // namespace zumeko
