/*
 * Pins the text form of a board in both directions. Valid texts go through ParseBoard and are
 * compared cell by cell or written back with ToText; malformed ones must give one exact message.
 * The parser reports failure in the error field of its result, which is empty on success, so the
 * tests that use the board check that field first.
 */
#include "model/BoardText.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace zumeko {
namespace {

TEST(BoardTextTest, ReadsRowsFromTheTopAndColumnsFromTheLeft) {
  // The discs are placed so that a mirrored or flipped reading shows: the sixth row "...r....g"
  // puts r in column 4 and g in column 9, and (4, 5), just above the r, must stay empty.
  const ParsedBoard parsed = ParseBoard("g......../........./........./........./........./...r....g");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.board.At(1, 1), kComputerDisc);
  EXPECT_EQ(parsed.board.At(4, 6), kPlayerDisc);
  EXPECT_EQ(parsed.board.At(9, 6), kComputerDisc);
  EXPECT_EQ(parsed.board.At(4, 5), kEmptyCell);
}

TEST(BoardTextTest, WritesWhatItReads) {
  for (const char* text : {"........./........./........./........./........./.........",
                           "rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg/rgrgrgrgr/grgrgrgrg",
                           "........./........./........./...g...../...r...../..rgr...."}) {
    const ParsedBoard parsed = ParseBoard(text);
    // Stops at the first text that fails to parse and names it, since the round trip means nothing
    // without a parsed board.
    ASSERT_EQ(parsed.error, "") << text;
    EXPECT_EQ(ToText(parsed.board), text);
  }
}

struct MalformedCase {
  const char* name;
  const char* text;
  // Compared in full, so wording, counts and positions are all fixed. The row count is tested
  // before the row lengths: MissingSeparator starts with a row of 10 cells but is reported for
  // having 5 rows. An empty text counts as one row.
  const char* error;

  // The quotes make an empty text or a trailing tab visible in a failure report.
  friend void PrintTo(const MalformedCase& row, std::ostream* out) { *out << row.name << ": \"" << row.text << '"'; }
};

class MalformedBoardTextTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBoardTextTest, SaysWhatIsWrong) { EXPECT_EQ(ParseBoard(GetParam().text).error, GetParam().error); }

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedBoardTextTest,
    ::testing::Values(MalformedCase{"Empty", "", "expected 6 rows separated by '/', found 1"},
                      MalformedCase{"FiveRows", "........./........./........./........./.........",
                                    "expected 6 rows separated by '/', found 5"},
                      MalformedCase{"SevenRows",
                                    "........./........./........./........./........./........./.........",
                                    "expected 6 rows separated by '/', found 7"},
                      MalformedCase{"ShortRow", "........./......../........./........./........./.........",
                                    "row 2 has 8 cells, expected 9"},
                      MalformedCase{"LongLastRow", "........./........./........./........./........./..........",
                                    "row 6 has 10 cells, expected 9"},
                      MalformedCase{"MissingSeparator", "........../........./........./........./.........",
                                    "expected 6 rows separated by '/', found 5"},
                      MalformedCase{"WrongLetter", "........./........./..x....../........./........./.........",
                                    "row 3, column 3: 'x' is not '.', 'r' or 'g'"},
                      MalformedCase{"CapitalLetter", "........./........./........./........./........./R........",
                                    "row 6, column 1: 'R' is not '.', 'r' or 'g'"},
                      MalformedCase{"ControlCharacter", "........./........./........./........./........./........\t",
                                    "row 6, column 9: byte 0x09 is not '.', 'r' or 'g'"}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
