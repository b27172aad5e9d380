#include "opponent/ComputerChoice.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "opponent/Scan.h"

namespace zumeko {
namespace {

struct Rule {
  std::string_view name;
  Scan scan;
};

// The sums that tell what a window holds (a player's disc counts 1, a
// computer's 10), each with exactly one empty cell, its gap.
constexpr CellCode kComputerThreeAndGap = 30;
constexpr CellCode kPlayerThreeAndGap = 3;
constexpr CellCode kComputerTwoAndGap = 20;
constexpr CellCode kPlayerTwoAndGap = 2;
constexpr CellCode kComputerOneAndGap = 10;
constexpr CellCode kPlayerOneAndGap = 1;
constexpr CellCode kEmptyCellSum = 0;  // a single cell sums to 0 exactly when it is empty

// The rule list, in the order it runs: complete the computer's four, block
// the player's four, then the three- and two-cell patterns, each side's own
// first, then the last resort. The first scan that finds a column decides.
//
// Vertical windows need no cell test: discs fill a column from the bottom,
// so the gap of a matching window is its top cell, resting on the others.
// Above the bottom row the four-cell scans play a horizontal gap only where
// the disc will come to rest in it; the diagonals ask that of their upper
// three cells but play the lowest one whenever it is empty. The shorter
// patterns only ask for an empty cell, and the disc may come to rest below it.
// clang-format off
constexpr std::array kRuleList = {
    // rule  sum                    window         outer loop     inner loop     cell test
    Rule{"A1", {kComputerThreeAndGap, Vertical(4),   Columns(1, 9), Rows(1, 3),    CellTest::None}},
    Rule{"A2", {kComputerThreeAndGap, Horizontal(4), Rows(1, 5),    Columns(1, 6), CellTest::EmptyAndSupported}},
    Rule{"A3", {kComputerThreeAndGap, Horizontal(4), Rows(6, 6),    Columns(1, 6), CellTest::Empty}},
    Rule{"A4", {kComputerThreeAndGap, DownLeft(4),   Columns(4, 9), Rows(1, 3),    CellTest::EmptyAndSupportedExceptLast}},
    Rule{"A5", {kComputerThreeAndGap, DownRight(4),  Columns(1, 6), Rows(1, 3),    CellTest::EmptyAndSupportedExceptLast}},

    Rule{"B1", {kPlayerThreeAndGap,   DownLeft(4),   Columns(4, 9), Rows(1, 3),    CellTest::EmptyAndSupportedExceptLast}},
    Rule{"B2", {kPlayerThreeAndGap,   DownRight(4),  Columns(1, 6), Rows(1, 3),    CellTest::EmptyAndSupportedExceptLast}},
    Rule{"B3", {kPlayerThreeAndGap,   Vertical(4),   Columns(1, 9), Rows(1, 3),    CellTest::None}},
    Rule{"B4", {kPlayerThreeAndGap,   Horizontal(4), Rows(1, 5),    Columns(1, 6), CellTest::EmptyAndSupported}},
    Rule{"B5", {kPlayerThreeAndGap,   Horizontal(4), Rows(6, 6),    Columns(1, 6), CellTest::Empty}},

    Rule{"C1", {kComputerTwoAndGap,   Vertical(3),   Columns(1, 9), Rows(1, 3),    CellTest::None}},
    Rule{"C2", {kComputerTwoAndGap,   Horizontal(3), Rows(1, 6),    Columns(1, 6), CellTest::Empty}},
    Rule{"D1", {kPlayerTwoAndGap,     Vertical(3),   Columns(1, 9), Rows(1, 3),    CellTest::None}},
    Rule{"D2", {kPlayerTwoAndGap,     Horizontal(3), Rows(1, 6),    Columns(1, 6), CellTest::Empty}},
    Rule{"E1", {kComputerOneAndGap,   Vertical(2),   Columns(1, 9), Rows(1, 3),    CellTest::None}},
    Rule{"E2", {kComputerOneAndGap,   Horizontal(2), Rows(1, 6),    Columns(1, 6), CellTest::Empty}},
    Rule{"F1", {kPlayerOneAndGap,     Vertical(2),   Columns(1, 9), Rows(1, 3),    CellTest::None}},
    Rule{"F2", {kPlayerOneAndGap,     Horizontal(2), Rows(1, 6),    Columns(1, 6), CellTest::Empty}},

    // G, a single-cell rule, would come here; the only test it has asks a
    // cell to hold a player's disc and to be empty at once, so it never plays
    // and has no scan.

    // The last resort: the first empty cell from the top, leftmost first,
    // which is the leftmost of columns 1 to 6 with room.
    Rule{"H",  {kEmptyCellSum,        kSingleCell,   Rows(1, 6),    Columns(1, 6), CellTest::Empty}},
    // Once columns 1 to 6 are full, a position where nothing above matches
    // would leave the computer without a move while columns 7 to 9 still have
    // room, and the game would wait for it at every tick. So the last resort
    // goes on to the leftmost of them with room (an empty top cell).
    Rule{"H",  {kEmptyCellSum,        kSingleCell,   Rows(1, 1),    Columns(7, 9), CellTest::Empty}},
};
// clang-format on

// Each rule's scan is compiled with its window and loops fixed, which keeps
// the whole list well under a microsecond.
template <std::size_t kIndex>
bool Plays(const BoardCells& cells, ComputerChoice& choice) {
  constexpr Rule kRule = kRuleList[kIndex];
  const int column = PlayedColumn<kRule.scan>(cells);
  if (column != 0) choice = {column, kRule.name};
  return column != 0;
}

template <std::size_t... kIndex>
ComputerChoice RunRuleList(const BoardCells& cells, std::index_sequence<kIndex...>) {
  ComputerChoice choice;
  (Plays<kIndex>(cells, choice) || ...);  // in list order, up to the first rule that plays
  return choice;
}

}  // namespace

ComputerChoice ChooseComputerColumn(const Board& board) {
  return RunRuleList(board.Cells(), std::make_index_sequence<kRuleList.size()>{});
}

}  // namespace zumeko
