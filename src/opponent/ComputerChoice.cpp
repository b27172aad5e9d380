#include "opponent/ComputerChoice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/Side.h"
#include "opponent/Scan.h"

namespace zumeko {
namespace {

struct Rule {
  std::string_view name;
  Scan scan;
};

// The sums that tell what a line holds, each with exactly one empty cell,
// its gap.
constexpr CellCode kComputerThreeAndGap = LineSum(Side::Computer, 3);
constexpr CellCode kPlayerThreeAndGap = LineSum(Side::Player, 3);
constexpr CellCode kComputerTwoAndGap = LineSum(Side::Computer, 2);
constexpr CellCode kPlayerTwoAndGap = LineSum(Side::Player, 2);
constexpr CellCode kComputerOneAndGap = LineSum(Side::Computer, 1);
constexpr CellCode kPlayerOneAndGap = LineSum(Side::Player, 1);
constexpr CellCode kEmptyCellSum = kEmptyCell;  // a single cell sums to 0 exactly when it is empty

// The rule list, in the order it runs: complete the computer's four, block
// the player's four, then the three- and two-cell patterns, each side's own
// first, then the last resort. The first scan that finds a column decides.
//
// Vertical lines need no cell test: discs fill a column from the bottom,
// so the gap of a matching line is its top cell, resting on the others.
// Above the bottom row the four-cell scans play a horizontal gap only where
// the disc will come to rest in it; the diagonals ask that of their upper
// three cells but play the lowest one whenever it is empty. The shorter
// patterns only ask for an empty cell, and the disc may come to rest below it.
// clang-format off
constexpr std::array kRuleList = {
    // rule  sum                    line           outer loop     inner loop     cell test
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

static_assert(std::ranges::all_of(kRuleList, [](const Rule& rule) { return StaysOnTheBoard(rule.scan); }),
              "every scan reads only cells on the board");

}  // namespace

ComputerChoice ChooseComputerColumn(const Board& board) {
  for (const Rule& rule : kRuleList) {
    if (const int column = PlayedColumn(rule.scan, board); column != 0) return {column, rule.name};
  }
  return {};
}

}  // namespace zumeko
