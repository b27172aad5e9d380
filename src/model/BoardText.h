#pragma once

#include <string>
#include <string_view>

#include "model/Board.h"

namespace zumeko {

// A board as text: six rows separated by '/', top row first; each row nine
// characters, columns 1 to 9 from the left: '.' empty, 'r' a player's disc,
// 'g' a computer's. The player's first disc in column 4:
//   ........./........./........./........./........./...r.....
// Any such board is accepted, whether or not a game can reach it.

inline constexpr char kSeparator = '/';
inline constexpr std::size_t kBoardTextLength = kRowCount * kColumnCount + (kRowCount - 1);

std::string ToText(const Board& board);

struct ParsedBoard {
  Board board;
  std::string error;  // what is wrong with the text; empty when it is a board
};

ParsedBoard ParseBoard(std::string_view text);

}  // namespace zumeko
