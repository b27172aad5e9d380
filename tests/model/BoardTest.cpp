/*
 * Checks the grid through its cell access and its column queries. One parameterized test fills
 * column 1 from a string and asks where a disc would land; the plain tests build a Board directly
 * or parse a text, then compare single cells, the room in a column and the whole state. Columns
 * and rows count from 1, with row 1 at the top.
 */
#include "model/Board.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "model/BoardText.h"

namespace zumeko {
namespace {

struct DropCase {
  const char* name;
  const char* column_from_top;  // rows 1 to 6 of column 1
  // 0 stands for a full column, which no real row can be mistaken for because rows start at 1.
  int drop_row;

  friend void PrintTo(const DropCase& row, std::ostream* out) {
    *out << row.name << ", column 1 from the top " << row.column_from_top;
  }
};

class FindDropRowTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(FindDropRowTest, GivesTheLastEmptyRow) {
  Board board;
  for (int row = 1; row <= kRowCount; ++row) {
    // Row 1 is character 0, so row 5 of ".rrr.r" reads index 4, a dot. A character other than 'r'
    // leaves the cell empty.
    board.Set(1, row, GetParam().column_from_top[row - 1] == 'r' ? kPlayerDisc : kEmptyCell);
  }
  EXPECT_EQ(board.FindDropRow(1), GetParam().drop_row);
}

INSTANTIATE_TEST_SUITE_P(Columns, FindDropRowTest,
                         ::testing::Values(DropCase{"Empty", "......", 6}, DropCase{"ThreeDiscs", "...rrr", 3},
                                           DropCase{"FiveDiscs", ".rrrrr", 1}, DropCase{"Full", "rrrrrr", 0},
                                           // No game reaches it; the lowest gap wins, not the first one under the top.
                                           DropCase{"GapsInRowsOneAndFive", ".rrr.r", 5}),
                         testing::CaseName{});

TEST(FindDropRowTest, LooksAtItsOwnColumnOnly) {
  // Column 2 alone is open, in rows 4 to 6, between two full neighbours, so a lookup that is off
  // by one column would give 0 instead of 6.
  const ParsedBoard parsed = ParseBoard("rrrrrrrrr/rrrrrrrrr/rrrrrrrrr/r.rrrrrrr/r.rrrrrrr/r.rrrrrrr");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.board.FindDropRow(2), 6);
  EXPECT_EQ(parsed.board.FindDropRow(1), 0);
  EXPECT_EQ(parsed.board.FindDropRow(3), 0);
}

TEST(BoardTest, StartsEmptyAndClearsEveryCell) {
  Board board;
  EXPECT_EQ(board, Board{});
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) EXPECT_TRUE(board.IsEmpty(column, row));
  }
  board.Set(1, 1, kPlayerDisc);
  board.Set(9, 6, kComputerDisc);
  EXPECT_EQ(board.At(1, 1), kPlayerDisc);
  EXPECT_EQ(board.At(9, 6), kComputerDisc);
  EXPECT_EQ(board.At(1, 2), kEmptyCell);
  board.Clear();
  EXPECT_EQ(board, Board{});
}

// Column 9 is the last to fill: every column counts, the last one too.
TEST(BoardTest, IsFullOnceNoColumnHasRoom) {
  const ParsedBoard parsed = ParseBoard("rrrrrrrr./rrrrrrrrr/rrrrrrrrr/rrrrrrrrr/rrrrrrrrr/rrrrrrrrr");
  ASSERT_EQ(parsed.error, "");
  Board board = parsed.board;
  EXPECT_TRUE(board.HasRoom(9));
  EXPECT_FALSE(board.HasRoom(8));
  EXPECT_FALSE(board.IsFull());
  // (9, 1) is the one empty cell, so this single disc turns both answers.
  board.Set(9, 1, kComputerDisc);
  EXPECT_FALSE(board.HasRoom(9));
  EXPECT_TRUE(board.IsFull());
}

}  // namespace
}  // namespace zumeko
