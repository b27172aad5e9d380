/*
 * Checks which column the computer plays on a given board and which scan chose it. Each table row
 * holds a drawn board with the expected column and rule label; one parameterized test parses the
 * board, calls ChooseComputerColumn once and compares both values. The scans run in a fixed order
 * and the first match wins, so a board often holds a second line that a later scan would play
 * elsewhere. Four tables feed the test: lines of four, shorter lines, the last resort, and boards
 * with floating discs. The rows share no state and can run in any order.
 */
#include "opponent/ComputerChoice.h"

#include <gtest/gtest.h>

#include <string_view>

#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {
namespace {

// A board drawn row by row, top row first, columns 1 to 9 from the left
// ('r' the player's disc, 'g' the computer's), and the column the computer
// plays on it with the scan that chose it. Each row's name says what it pins:
// "X1GoesBeforeY2" holds lines that both scans would play, so it fails if
// the two change places; "TakesTheLeftmostColumn..." and "TakesTheHigherRow..."
// hold two lines that the two nestings of the anchor loops order
// differently; "PassesOver..." and "...Within..." hold a line whose cell
// test decides.
struct ChoiceCase {
  // googletest accepts generated test names made of letters, digits and underscores that do not
  // repeat within one instantiation, and the names here keep to that form. As an example of what a
  // name pins, A1GoesBeforeA2 has g in rows 2 to 4 of column 9 under an empty row 1, and g in
  // columns 2 to 4 of row 5 beside a supported gap in column 1. A1 gives column 9; if the two
  // scans changed places, A2 would give column 1 and the case would fail.
  const char* name;
  // Names a column and no row, because a disc drops to the lowest empty cell. The gap that makes a
  // scan match need not be the cell that gets filled: in C2TakesRowFiveBeforeRowSixWithoutSupport
  // the pair at (2, 5) and (3, 5) gives column 1 while (1, 6) is still empty, so the disc lands in
  // row 6. The scans for two discs and for one play such gaps; the four-cell row scans A2 and B4
  // pass over them.
  int column;             // 0: no play
  // The letter gives the group and the digit the direction, but a digit does not mean the same in
  // each group. A1 is a column, A2 a row above row 6, A3 row 6 itself, A4 a diagonal rising to the
  // right and A5 one falling to the right. B1 and B2 are those two diagonals, B3 is the column, B4
  // a row above row 6 and B5 row 6. In groups C to F, 1 is a column and 2 a row. H stands alone as
  // the last resort.
  std::string_view rule;  // empty: no play
  // The adjacent literals join into one text of six rows of nine cells and five separators, 59
  // characters. The last row has no '/' after it; one left out higher up merges two rows and gives
  // a parse error, not another board. Discs of the other colour also close off unwanted windows:
  // in C2PlaysTheThirdCell, ".rgg.rr..", the r in column 2 spoils the window of columns 2 to 4, so
  // columns 3 to 5 match and the gap in column 5 is played.
  const char* board;

  // googletest finds this friend through the type of its argument and calls it to describe the
  // parameter in a failure report. Without it the report would show the raw bytes of the struct,
  // mostly pointers, and nobody could tell from them which board had failed.
  friend void PrintTo(const ChoiceCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

// Adds no members and no set-up: each case gets a fresh fixture and reads its row through
// GetParam(), so a new case needs a table row and no code. Some orders are held by rows whose
// names do not say so, and those need care when a board is edited. F1ReachesColumnNine also has an
// r at (1, 6), where F2 would play column 2, so it keeps F1 ahead of F2. FirstDiscInColumn4
// expects column 3 where H would play column 1, so it keeps F2 ahead of H.
class ComputerChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The tables fix the order A1 to A5, B1 to B5, C1, C2, D1, D2, E1, E2, F1, F2, then H, and a scan
// gets its turn only when those before it found nothing. In
// A3TakesTheLeftmostWindowOfRowSixBeforeBlockingAColumn, A1 finds no column with three g and A2 no
// such row above row 6. A3 then matches ".ggg" in row 6 and plays column 1, so B3 is not reached,
// although the player has three discs in column 7.
TEST_P(ComputerChoiceTest, PlaysTheColumnOfTheFirstScanThatFindsOne) {
  // The first drawn row becomes row 1, so the cell that supports (column, row) is (column, row +
  // 1), and row 6 needs no support. A2ScansRowFourBeforeRowFiveAndPassesOverAnUnsupportedGap turns
  // on this. Row 4 has g in columns 6 to 8. The gap at (5, 4) is passed over because (5, 5) is
  // empty, while the gap at (9, 4) rests on the r at (9, 5), so column 9 is played. The supported
  // gap at (5, 5) in row 5 would give column 5, but row 5 comes later.
  const ParsedBoard parsed = ParseBoard(GetParam().board);
  // Ends the case at once, so a mistyped drawing fails with the parser's own message and not as a
  // wrong choice further down. With EXPECT_EQ the test would go on with the board of a failed
  // parse. If that board were empty, the answer would be column 1 by H, as the EmptyBoard row
  // shows, and that is also what FirstDiscInColumn8 and several other rows expect, so the
  // comparisons below could hold for the wrong reason.
  ASSERT_EQ(parsed.error, "");
  // Which match a scan meets first depends on its direction. Column and diagonal scans go by
  // column first: in A1TakesTheLeftmostColumnBeforeAHigherWindow the gaps are at (1, 3) and (5,
  // 2), and column 1 wins although the other gap is higher. Row scans go by row first, from the
  // top: in D2TakesTheHigherRowFirst the pair in row 5 gives column 4 before the pair in row 6 can
  // give column 3. Within a row the leftmost window comes first, so three discs with a gap at both
  // ends give the left gap.
  const ComputerChoice choice = ChooseComputerColumn(parsed.board);
  // Tells apart two matches of the same scan, which share a label.
  // A4TakesTheLeftmostAnchorColumnFirst holds diagonals with gaps at (1, 6) and (5, 5), both found
  // by A4, and only column 1 against column 5 shows which one was taken. The column also pins how
  // far the short scans reach: a lone r at (7, 6) gives column 6 through F2, but one at (8, 6) or
  // (9, 6) leaves the choice to H and gives column 1. This check does not end the case, so a
  // failure reports the label as well.
  EXPECT_EQ(choice.column, GetParam().column);
  // Tells apart two scans that would play the same column. In B4AsksForSupportUnderTheLastCellToo,
  // row 5 has r in columns 2 to 4 with no support under either end, so B4 passes and D2 later
  // plays column 1. A B4 without the support test would also play column 1, and only the label
  // shows the difference. B5BlocksWhenTheComputersGapsAreUnsupported relies on it in the same way,
  // with A2 and B5 both pointing at column 1. On a full board the label is empty and goes with
  // column 0.
  EXPECT_EQ(choice.rule, GetParam().rule);
}

// Complete the computer's four (A), then block the player's (B).
INSTANTIATE_TEST_SUITE_P(
    FourCellRules, ComputerChoiceTest,
    ::testing::Values(ChoiceCase{"A1GoesBeforeA2", 9, "A1",
                                 "........./"
                                 "........g/"
                                 "........g/"
                                 "........g/"
                                 ".ggg....r/"
                                 "rrgr....r"},
                      ChoiceCase{"A1GoesBeforeA3", 8, "A1",
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".......g./"
                                 ".......g./"
                                 "ggg.rr.g."},
                      ChoiceCase{"A1TakesTheLeftmostColumnBeforeAHigherWindow", 1, "A1",
                                 "........./"
                                 "........./"
                                 "....g..../"
                                 "g...g..../"
                                 "g...g..../"
                                 "g...r...."},
                      ChoiceCase{"A2PlaysASupportedGapBeforeRowSixIsScanned", 1, "A2",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".ggg...../"
                                 "grrr.ggg."},
                      ChoiceCase{"A2ScansRowFourBeforeRowFiveAndPassesOverAnUnsupportedGap", 9, "A2",
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".....ggg./"
                                 ".ggg.rgrr/"
                                 ".rrrggrgr"},
                      ChoiceCase{"A3TakesTheLeftmostWindowOfRowSixBeforeBlockingAColumn", 1, "A3",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "......r../"
                                 "......r../"
                                 ".ggg..r.."},
                      ChoiceCase{"A3PlaysTheGapWithinTheWindowBeforeA4", 3, "A3",
                                 "........./"
                                 "........./"
                                 "........g/"
                                 ".......gr/"
                                 "......grr/"
                                 "gg.g..rrr"},
                      ChoiceCase{"A3ReachesTheRightEdge", 6, "A3",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 "r.r...ggg"},
                      ChoiceCase{"A4PlaysTheLowestCellAboveAnEmptyCell", 4, "A4",
                                 "........./"
                                 "......g../"
                                 ".....gg../"
                                 "....grr../"
                                 "....rrg../"
                                 "....rgr.."},
                      ChoiceCase{"A4PassesOverAnUnsupportedGap", 6, "A4",
                                 "........./"
                                 "........./"
                                 "....g...g/"
                                 "....r..gr/"
                                 "..g.r.grr/"
                                 ".gr.r.rrr"},
                      ChoiceCase{"A4TakesTheLeftmostAnchorColumnFirst", 1, "A4",
                                 "........./"
                                 ".......g./"
                                 "...g..gr./"
                                 "..gr.grr./"
                                 ".grr.rrr./"
                                 ".rrr.rrg."},
                      ChoiceCase{"A4GoesBeforeA5", 1, "A4",
                                 "........./"
                                 "........./"
                                 "...g.g.../"
                                 "..gr.rg../"
                                 ".grr.rrg./"
                                 ".rrr.rrr."},
                      ChoiceCase{"A5PassesOverAnUnsupportedGap", 8, "A5",
                                 "........./"
                                 "........./"
                                 "g...g..../"
                                 "r...rg.../"
                                 "r.g.rrg../"
                                 "r.rgrrr.."},
                      ChoiceCase{"A5TakesTheLeftmostAnchorColumnFirst", 5, "A5",
                                 "........./"
                                 ".....g.../"
                                 ".g...rg../"
                                 ".rg..rrg./"
                                 ".rrg.grr./"
                                 ".rrr.rgr."},
                      ChoiceCase{"A5GoesBeforeB1", 4, "A5",
                                 "........./"
                                 "........./"
                                 "g.......r/"
                                 "gg.....rg/"
                                 "rgg...rgr/"
                                 "grg...grg"},
                      ChoiceCase{"B1PassesOverAnUnsupportedGap", 6, "B1",
                                 "........./"
                                 "........./"
                                 "....r...r/"
                                 "....g..rg/"
                                 "..r.g.rgg/"
                                 ".rg.g.grg"},
                      ChoiceCase{"B1TakesTheLeftmostAnchorColumnFirst", 1, "B1",
                                 "........./"
                                 ".......r./"
                                 "...r..rg./"
                                 "..rg.rrr./"
                                 ".rrr.ggr./"
                                 ".grg.rgg."},
                      ChoiceCase{"B1GoesBeforeB2", 1, "B1",
                                 "........./"
                                 "........./"
                                 "...r.r.../"
                                 "..rg.gr../"
                                 ".rgr.rgr./"
                                 ".grg.grg."},
                      ChoiceCase{"B2PassesOverAnUnsupportedGap", 8, "B2",
                                 "........./"
                                 "........./"
                                 "r...r..../"
                                 "g...gr.../"
                                 "g.r.ggr../"
                                 "g.grgrg.."},
                      ChoiceCase{"B2TakesTheLeftmostAnchorColumnFirst", 5, "B2",
                                 "........./"
                                 ".....r.../"
                                 ".r...gr../"
                                 ".gr..rrr./"
                                 ".rrr.rgg./"
                                 ".grg.grr."},
                      ChoiceCase{"B2BlocksADiagonalBeforeB3BlocksAColumn", 4, "B2",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "r..gr..../"
                                 "r..rgr.../"
                                 "r..ggrr.."},
                      ChoiceCase{"B3BlocksAColumn", 3, "B3",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "..r....../"
                                 "..r....../"
                                 "..rgg...."},
                      ChoiceCase{"B3TakesTheLeftmostColumnBeforeAHigherWindow", 1, "B3",
                                 "........./"
                                 "........./"
                                 "....r..../"
                                 "r...r..../"
                                 "r...r..../"
                                 "r...g...."},
                      ChoiceCase{"B3GoesBeforeB4", 9, "B3",
                                 "........./"
                                 "........r/"
                                 "........r/"
                                 "........r/"
                                 ".rrr....g/"
                                 "ggrg....g"},
                      ChoiceCase{"B4ScansRowFourBeforeRowFiveAndPassesOverAnUnsupportedGap", 9, "B4",
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".....rrr./"
                                 ".rrr.grgg/"
                                 ".grgrrgrg"},
                      ChoiceCase{"B4AsksForSupportUnderTheLastCellToo", 1, "D2",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".rrr...../"
                                 ".grg....."},
                      ChoiceCase{"B4GoesBeforeB5", 1, "B4",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".rrr....g/"
                                 "grrr...gg"},
                      ChoiceCase{"B5BlocksWhenTheComputersGapsAreUnsupported", 1, "B5",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".ggg...../"
                                 ".rrr....."},
                      ChoiceCase{"B5PlaysTheGapWithinTheWindowBeforeC1", 3, "B5",
                                 "........./"
                                 "........./"
                                 "........./"
                                 ".......g./"
                                 ".......g./"
                                 "rr.r...rg"},
                      ChoiceCase{"B5ReachesTheRightEdge", 6, "B5",
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 "........./"
                                 "g.g...rrr"}),
    testing::CaseName{});

// Two of a side's discs and a gap (C, D), then one (E, F).
INSTANTIATE_TEST_SUITE_P(ShorterRules, ComputerChoiceTest,
                         ::testing::Values(ChoiceCase{"C1PlaysOnTwoOfItsDiscs", 3, "C1",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "..g....../"
                                                      "..g....../"
                                                      "..r.r..r."},
                                           ChoiceCase{"C1DoesNotReachRowsFourToSix", 2, "E2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "..g....../"
                                                      "..g.r..rr"},
                                           ChoiceCase{"C1TakesTheLeftmostColumnBeforeAHigherWindow", 1, "C1",
                                                      "........./"
                                                      "........./"
                                                      "....g..../"
                                                      "g...g..../"
                                                      "g...r..../"
                                                      "r...r...."},
                                           ChoiceCase{"C1GoesBeforeC2", 5, "C1",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....g..../"
                                                      "....g..../"
                                                      "gg.rr...r"},
                                           ChoiceCase{"C2PlaysTheGapAfterTwoDiscs", 4, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "rgg.r..r."},
                                           ChoiceCase{"C2PlaysTheThirdCell", 5, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".rgg.rr.."},
                                           ChoiceCase{"C2PlaysColumnEight", 8, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".r..rgg.."},
                                           ChoiceCase{"C2TakesRowFiveBeforeRowSixWithoutSupport", 1, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".gg....../"
                                                      ".gr.r..rr"},
                                           ChoiceCase{"C2TakesTheHigherRowFirst", 4, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....gg.../"
                                                      "gg..rr..."},
                                           ChoiceCase{"C2GoesBeforeD1", 3, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "......r../"
                                                      "......r../"
                                                      "gg....g.."},
                                           ChoiceCase{"C2GoesBeforeD2", 1, "C2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".r......./"
                                                      ".gg..rr.."},
                                           ChoiceCase{"D1CapsTwoPlayerDiscs", 5, "D1",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....r..../"
                                                      "....r..../"
                                                      "....g..rg"},
                                           ChoiceCase{"D1TakesTheLeftmostColumnBeforeAHigherWindow", 1, "D1",
                                                      "........./"
                                                      "........./"
                                                      "....r..../"
                                                      "r...r..../"
                                                      "r...g..../"
                                                      "g...g...."},
                                           ChoiceCase{"D1GoesBeforeD2", 5, "D1",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....r..../"
                                                      "....r..../"
                                                      "rr..g...g"},
                                           ChoiceCase{"D2TakesTheLeftmostWindow", 3, "D2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "...rr...g"},
                                           ChoiceCase{"D2PlaysTheMiddleCell", 4, "D2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "..r.r...g"},
                                           ChoiceCase{"D2PlaysColumnEight", 8, "D2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....grr.."},
                                           ChoiceCase{"D2TakesTheHigherRowFirst", 4, "D2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....rr.../"
                                                      "rr..gr..."},
                                           ChoiceCase{"D2GoesBeforeE1", 3, "D2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "......g../"
                                                      "......r../"
                                                      "rr....r.g"},
                                           ChoiceCase{"E1PlaysOnItsDisc", 5, "E1",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....g..../"
                                                      "....r..../"
                                                      "....r...."},
                                           ChoiceCase{"E1TakesTheLeftmostColumnBeforeAHigherWindow", 1, "E1",
                                                      "........./"
                                                      "........./"
                                                      "....g..../"
                                                      "g...r..../"
                                                      "r...g..../"
                                                      "g...r...."},
                                           ChoiceCase{"E2TestsTheLeftCellFirst", 5, "E2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".....gr.r"},
                                           ChoiceCase{"E2TakesTheHigherRowFirst", 4, "E2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....g..../"
                                                      "g...r...."},
                                           ChoiceCase{"E2GoesBeforeF1", 6, "E2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "......r../"
                                                      "......g../"
                                                      "......r.."},
                                           ChoiceCase{"E2GoesBeforeF2", 6, "E2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "r.....g.r"},
                                           ChoiceCase{"F1ReachesColumnNine", 9, "F1",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........r/"
                                                      "........g/"
                                                      "r...r...g"},
                                           ChoiceCase{"F1TakesTheLeftmostColumnBeforeAHigherWindow", 8, "F1",
                                                      "........./"
                                                      "........./"
                                                      "........r/"
                                                      ".......rg/"
                                                      ".......gr/"
                                                      ".......rg"},
                                           ChoiceCase{"F2TakesTheHigherRowFirst", 4, "F2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "....r..../"
                                                      "r...r...g"},
                                           ChoiceCase{"FirstDiscInColumn1", 2, "F2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "r........"},
                                           ChoiceCase{"FirstDiscInColumn4", 3, "F2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "...r....."},
                                           ChoiceCase{"FirstDiscInColumn7", 6, "F2",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "......r.."}),
                         testing::CaseName{});

// H: the leftmost of columns 1 to 6 with room, or of columns 7 to 9 once
// columns 1 to 6 are full and nothing else matches.
INSTANTIATE_TEST_SUITE_P(LastResort, ComputerChoiceTest,
                         ::testing::Values(ChoiceCase{"EmptyBoard", 1, "H",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........."},
                                           ChoiceCase{"FirstDiscInColumn8", 1, "H",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".......r."},
                                           ChoiceCase{"FirstDiscInColumn9", 1, "H",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........r"},
                                           ChoiceCase{"NoPairReachesColumnsSevenAndEight", 1, "H",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........r/"
                                                      ".......gr"},
                                           ChoiceCase{"NothingReachesColumnsEightAndNine", 1, "H",
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      ".......g./"
                                                      ".......rr"},
                                           ChoiceCase{"MendedLastResortGoesOnToColumnEight", 8, "H",
                                                      "ggrrgrg../"
                                                      "rrggrgr../"
                                                      "rgrgrgr../"
                                                      "grrgrrg../"
                                                      "grgrgrg../"
                                                      "grgrggr.r"},
                                           ChoiceCase{"MendedLastResortGoesOnToColumnNine", 9, "H",
                                                      "rgrrggrg./"
                                                      "grggrgrr./"
                                                      "rggrrggg./"
                                                      "grrggrrr./"
                                                      "gggrrrgr./"
                                                      "rggrgrgrr"},
                                           ChoiceCase{"FullBoard", 0, "",
                                                      "rgrgrgrgr/"
                                                      "grgrgrgrg/"
                                                      "rgrgrgrgr/"
                                                      "grgrgrgrg/"
                                                      "rgrgrgrgr/"
                                                      "grgrgrgrg"}),
                         testing::CaseName{});

// The probe accepts any board. A vertical line is played without a look at
// its cells, so discs hanging in the air still have their column played.
INSTANTIATE_TEST_SUITE_P(BoardsNoGameReaches, ComputerChoiceTest,
                         ::testing::Values(ChoiceCase{"A1DoesNotLookBelowAFloatingGap", 4, "A1",
                                                      "...g...../"
                                                      "...g...../"
                                                      "...g...../"
                                                      "........./"
                                                      "........./"
                                                      "........."},
                                           ChoiceCase{"B3DoesNotLookBelowAFloatingGap", 4, "B3",
                                                      "...r...../"
                                                      "...r...../"
                                                      "...r...../"
                                                      "........./"
                                                      "........./"
                                                      "........."},
                                           ChoiceCase{"C1DoesNotLookBelowAFloatingGap", 4, "C1",
                                                      "...g...../"
                                                      "...g...../"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........."},
                                           ChoiceCase{"D1DoesNotLookBelowAFloatingGap", 4, "D1",
                                                      "...r...../"
                                                      "...r...../"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........."},
                                           ChoiceCase{"E1DoesNotLookBelowAFloatingGap", 4, "E1",
                                                      "...g...../"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........."},
                                           ChoiceCase{"F1DoesNotLookBelowAFloatingGap", 4, "F1",
                                                      "...r...../"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........./"
                                                      "........."}),
                         testing::CaseName{});

}  // namespace
}  // namespace zumeko
