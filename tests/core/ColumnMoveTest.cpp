#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "support/GameFixture.h"

namespace zumeko {
namespace {

using testing::Append;
using testing::MarkerLines;

constexpr const char* kEmptyBoard = "........./........./........./........./........./.........";

struct MoveCase {
  const char* name;
  Side side;
  int column;
  const char* board;
  bool game_active;
  int landing_row;  // 0: the move is refused

  friend void PrintTo(const MoveCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class ColumnMoveTest : public testing::GameFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ColumnMoveTest, PlaysIntoTheLowestEmptyCellOrRefusesWithoutATrace) {
  const MoveCase& move = GetParam();
  SetUpBoard(move.board);
  state_.game_active = move.game_active;
  if (move.side == Side::Computer) {
    // As after the player's move: the green markers are the shown set.
    state_.player_turn = false;
    state_.player_markers_shown = false;
    for (int column = 1; column <= kColumnCount; ++column) {
      screen_.SetVisible(Component::Marker(Side::Player, column), false);
      screen_.SetVisible(Component::Marker(Side::Computer, column), true);
    }
    screen_.ClearLog();
  }
  const GameState before = state_;

  if (move.side == Side::Player) {
    Run(game_.PlayerColumnClick(move.column));
  } else {
    Run(game_.ComputerColumnClick(move.column));
  }

  if (move.landing_row == 0) {
    EXPECT_EQ(ToText(state_.board), ToText(before.board));
    EXPECT_EQ(state_.player_turn, before.player_turn);
    EXPECT_EQ(state_.player_markers_shown, before.player_markers_shown);
    EXPECT_TRUE(screen_.Log().empty()) << screen_.Log().front();
    EXPECT_EQ(screen_.Now().count(), 0) << "a refused move does not wait";
    return;
  }
  Board expected = before.board;
  expected.Set(move.column, move.landing_row, DiscCode(move.side));
  EXPECT_EQ(ToText(state_.board), ToText(expected));
  EXPECT_EQ(state_.player_turn, move.side == Side::Computer);
  EXPECT_EQ(state_.player_markers_shown, move.side == Side::Computer);
  EXPECT_TRUE(Shown(Component::Disc(move.side, move.column, move.landing_row)));
  EXPECT_TRUE(MarkersShown(Opponent(move.side), true));
  EXPECT_TRUE(MarkersShown(move.side, false));
  // The disc shows in row 1 at 50 ms and 150 ms later in each row below.
  constexpr int kLandsAtMs[] = {0, 50, 200, 350, 500, 650, 800};  // by row
  EXPECT_EQ(screen_.Now().count(), kLandsAtMs[move.landing_row]);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ColumnMoveTest,
    ::testing::Values(MoveCase{"PlayerIntoEmptyColumn", Side::Player, 4, kEmptyBoard, true, 6},
                      MoveCase{"PlayerOntoThreeDiscs", Side::Player, 1,
                               "........./........./........./r......../g......../r........", true, 3},
                      MoveCase{"PlayerSixthDisc", Side::Player, 9,
                               "........./........r/........g/........r/........g/........r", true, 1},
                      MoveCase{"PlayerSeventhDisc", Side::Player, 9,
                               "........g/........r/........g/........r/........g/........r", true, 0},
                      MoveCase{"PlayerAfterAFour", Side::Player, 5,
                               "........./........./........./........./........./rrrr.....", false, 0},
                      MoveCase{"ComputerIntoEmptyColumn", Side::Computer, 1,
                               "........./........./........./........./........./...r.....", true, 6},
                      MoveCase{"ComputerOntoADisc", Side::Computer, 4,
                               "........./........./........./........./........./...r.....", true, 5},
                      MoveCase{"ComputerIntoFullColumn", Side::Computer, 2,
                               "gr......./rg......./gr......./rg......./gr......./rg.......", true, 0},
                      MoveCase{"ComputerAfterAFour", Side::Computer, 6,
                               "........./........./........./........./........./rrrr.....", false, 0},
                      MoveCase{"PlayerOnAFullBoard", Side::Player, 5,
                               "rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg", true, 0}),
    testing::CaseName{});

using DropDiscTest = testing::GameFixture;

// The markers hand over as the disc lands.
std::vector<std::string> WithHandover(std::vector<std::string> log, int landed_ms) {
  Append(log, MarkerLines(landed_ms, "show", Side::Computer));
  Append(log, MarkerLines(landed_ms, "hide", Side::Player));
  return log;
}

TEST_F(DropDiscTest, IntoRowOneShowsTheDiscWithoutFurtherWaits) {
  SetUpBoard("........./...r...../...g...../...r...../...g...../...r.....");
  Run(game_.PlayerColumnClick(4));
  EXPECT_EQ(screen_.Log(), WithHandover({"0 hide Image25", "50 refresh Image25", "50 show r41", "50 refresh r41"}, 50));
  EXPECT_EQ(screen_.Now().count(), 50);
}

TEST_F(DropDiscTest, IntoRowThreeMovesTheDiscDownRowByRow) {
  SetUpBoard("........./........./........./...r...../...g...../...r.....");
  Run(game_.PlayerColumnClick(4));
  EXPECT_EQ(screen_.Log(), WithHandover({"0 hide Image25", "50 refresh Image25", "50 show r41", "50 refresh r41",
                                         "150 hide r41", "150 refresh r41", "200 show r42", "200 refresh r42",
                                         "300 hide r42", "300 refresh r42", "350 show r43", "350 refresh r43"},
                                        350));
}

// Each row keeps its schedule: the waits do not drift over six rows.
TEST_F(DropDiscTest, IntoRowSixTakesSevenHundredFiftyMillisecondsOfAnEightHundredMillisecondMove) {
  Run(game_.PlayerColumnClick(4));
  std::vector<std::string> disc_shown_or_hidden;
  for (const std::string& line : screen_.Log()) {
    if (line.find(" show r4") != std::string::npos || line.find(" hide r4") != std::string::npos) {
      disc_shown_or_hidden.push_back(line);
    }
  }
  EXPECT_EQ(disc_shown_or_hidden,
            (std::vector<std::string>{"50 show r41", "150 hide r41", "200 show r42", "300 hide r42", "350 show r43",
                                      "450 hide r43", "500 show r44", "600 hide r44", "650 show r45", "750 hide r45",
                                      "800 show r46"}));
  EXPECT_EQ(screen_.Now().count(), 800);
  for (int row = 1; row <= 5; ++row) EXPECT_FALSE(Shown(Component::Disc(Side::Player, 4, row)));
  EXPECT_TRUE(Shown(Component::Disc(Side::Player, 4, 6)));
}

TEST_F(DropDiscTest, LeavesTheRowsBelowTheTargetAlone) {
  SetUpBoard("........./........./...r...../...g...../...r...../...g.....");
  Run(game_.ComputerColumnClick(4));
  for (const std::string& line : screen_.Log()) {
    EXPECT_EQ(line.find("g43"), std::string::npos) << line;
    EXPECT_EQ(line.find("r43"), std::string::npos) << line;
  }
  EXPECT_TRUE(Shown(Component::Disc(Side::Computer, 4, 2)));
  EXPECT_TRUE(Shown(Component::Disc(Side::Player, 4, 3)));
}

using HandoverTest = testing::GameFixture;

TEST_F(HandoverTest, TheMarkersChangeSidesWithEveryMove) {
  Run(game_.PlayerColumnClick(5));
  EXPECT_TRUE(MarkersShown(Side::Computer, true));
  EXPECT_TRUE(MarkersShown(Side::Player, false));
  EXPECT_FALSE(state_.player_markers_shown);
  EXPECT_FALSE(state_.player_turn);

  // The user makes the computer's move by clicking a green marker.
  screen_.ClearLog();
  Run(game_.ComputerColumnClick(5));
  std::vector<std::string> tail(screen_.Log().end() - 18, screen_.Log().end());
  const int end = static_cast<int>(screen_.Now().count());
  std::vector<std::string> expected = MarkerLines(end, "show", Side::Player);
  Append(expected, MarkerLines(end, "hide", Side::Computer));
  EXPECT_EQ(tail, expected);
  EXPECT_TRUE(state_.player_markers_shown);
  EXPECT_TRUE(state_.player_turn);
  EXPECT_EQ(ToText(state_.board), "........./........./........./........./....g..../....r....");
}

TEST_F(HandoverTest, DependsOnWhichSetIsShownNotOnWhoseDiscFell) {
  // Nothing but the computer's own move plays green while the red markers
  // are shown; the handover still follows the flag.
  Run(game_.ComputerColumnClick(3));
  EXPECT_TRUE(MarkersShown(Side::Computer, true));
  EXPECT_TRUE(MarkersShown(Side::Player, false));
  EXPECT_FALSE(state_.player_markers_shown);
  EXPECT_TRUE(state_.player_turn);
}

TEST_F(HandoverTest, ShowsAllNineMarkersEvenOverAFullColumn) {
  SetUpBoard("r......../g......../r......../g......../r......../g........");
  Run(game_.PlayerColumnClick(2));
  EXPECT_TRUE(MarkersShown(Side::Computer, true));
  screen_.ClearLog();
  Run(game_.ComputerColumnClick(1));
  EXPECT_TRUE(screen_.Log().empty()) << "the green marker of the full column refuses";
}

}  // namespace
}  // namespace zumeko
