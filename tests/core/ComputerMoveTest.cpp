#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"

namespace zumeko {
namespace {

struct PlayCase {
  const char* name;
  const char* board;
  int column;
  int landing_row;

  friend void PrintTo(const PlayCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class ComputerMovePlayTest : public testing::GameFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ComputerMovePlayTest, DropsOneDiscIntoTheChosenColumn) {
  const PlayCase& play = GetParam();
  SetUpBoard(play.board);
  state_.player_turn = false;
  Board expected = state_.board;
  expected.Set(play.column, play.landing_row, kComputerDisc);

  Run(game_.ComputerMove());

  EXPECT_EQ(ToText(state_.board), ToText(expected));
  EXPECT_TRUE(state_.player_turn);
}

INSTANTIATE_TEST_SUITE_P(Moves, ComputerMovePlayTest,
                         ::testing::Values(
                             // F2: the pair of cells left of the player's first disc.
                             PlayCase{"AnswersTheFirstDisc",
                                      "........./........./........./........./........./...r.....", 3, 6},
                             // Columns 1 to 8 full and nothing to complete or block: the last
                             // resort goes on to column 9 instead of leaving the game waiting.
                             PlayCase{"GoesOnOnceColumnsOneToSixAreFull",
                                      "rgrrggrg./grggrgrr./rggrrggg./grrggrrr./gggrrrgr./rggrgrgrr", 9, 5}),
                         testing::CaseName{});

struct NoPlayCase {
  const char* name;
  const char* board;
  bool game_active;

  friend void PrintTo(const NoPlayCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class ComputerMoveWithoutAPlayTest : public testing::GameFixture, public ::testing::WithParamInterface<NoPlayCase> {};

// Whether the handler refuses the chosen column or no column is chosen,
// nothing else is tried: the board, the turn and the window stay as they
// were, and the next tick makes the same call with the same outcome.
TEST_P(ComputerMoveWithoutAPlayTest, LeavesEverythingAsItWas) {
  SetUpBoard(GetParam().board);
  state_.game_active = GetParam().game_active;
  state_.player_turn = false;
  const Board before = state_.board;

  for (int tick = 1; tick <= 2; ++tick) {
    Run(game_.ComputerMove());
    EXPECT_EQ(ToText(state_.board), ToText(before)) << "tick " << tick;
    EXPECT_FALSE(state_.player_turn) << "tick " << tick;
    EXPECT_TRUE(screen_.Log().empty()) << screen_.Log().front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ComputerMoveWithoutAPlayTest,
    ::testing::Values(
        // B5 chooses column 5, where the player's four is already complete.
        NoPlayCase{"AfterThePlayersFour", "........./........./........./........./........./rrrr..g.g", false},
        // E1 chooses column 4, whose top cell is taken; E2 would choose
        // column 3, which has room, but a refused play still ends the call.
        NoPlayCase{"IntoAFullColumn", "...g...../........./........./........./........./.........", true},
        NoPlayCase{"OnAFullBoard", "rgrrggrgr/grggrgrrg/rggrrgggr/grrggrrrg/gggrrrgrr/rggrgrgrr", true}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
