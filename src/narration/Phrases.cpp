#include "narration/Phrases.h"

#include <string_view>
#include <utility>

#include "model/Texts.h"
#include "referee/Fours.h"

namespace zumeko {
namespace {

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// The numbers a four spans along one axis: "3", or "1 tot 4".
std::string Span(int from, int to) {
  return from == to ? std::to_string(from) : std::to_string(from) + " tot " + std::to_string(to);
}

// Where a four lies, from its left end, or its top end when it stands
// upright; a row first when it lies along one: "rij 6 kolom 4 tot 7", "kolom
// 3 rij 3 tot 6", "kolom 1 tot 4 rij 6 tot 3". A comma inside would cost a
// pause that the result has no time for.
std::string FourPlace(const Four& four) {
  int first = 0;
  int last = kLineLength - 1;
  const Line& line = four.line;
  if (line.ColumnAt(first) > line.ColumnAt(last)) std::swap(first, last);
  const std::string columns = "kolom " + Span(line.ColumnAt(first), line.ColumnAt(last));
  const std::string rows = "rij " + Span(line.RowAt(first), line.RowAt(last));
  return line.direction.row_step == 0 ? rows + " " + columns : columns + " " + rows;
}

// The winners, each with its first four in the order the referee finds them:
// "JIJ WINT rij 6 kolom 4 tot 7".
std::vector<std::string> Winners(const GameState& state) {
  std::vector<std::string> winners;
  const Fours fours = FindFours(state.board);
  for (const Side side : kSides) {
    if (!(side == Side::Player ? state.player_won : state.computer_won)) continue;
    std::string winner(side == Side::Player ? kPlayerBannerText : kComputerBannerText);
    for (const Four& four : fours) {
      if (four.side != side) continue;
      winner += " " + FourPlace(four);
      break;
    }
    winners.push_back(std::move(winner));
  }
  return winners;
}

}  // namespace

std::string RefusalNews(Refusal refusal, int column) {
  switch (refusal) {
    case Refusal::ColumnFull:
      return ColumnName(column) + " is vol";
    case Refusal::GameOver:
      return "Het spel is voorbij";
    case Refusal::NotShown:
      break;
  }
  return {};
}

std::string ScoreNews(int player_score, int computer_score) {
  return ScoreName(Side::Player, std::to_string(player_score)) + ", " +
         ScoreName(Side::Computer, std::to_string(computer_score));
}

std::string ResultNews(const GameState& state) { return Join(Winners(state), ". "); }

std::string StatusText(const GameState& state, const std::vector<LastMove>& last_moves) {
  // The last moves, a result with a four for each side at most, the score.
  std::vector<std::string> parts;
  parts.reserve(last_moves.size() + 3);
  for (const LastMove& move : last_moves) parts.push_back(MoveRecord(move.side, move.column, move.row));
  if (state.player_won || state.computer_won) {
    for (std::string& winner : Winners(state)) parts.push_back(std::move(winner));
  } else if (state.board.IsFull()) {
    parts.emplace_back("Het bord is vol");
  } else if (state.player_turn) {
    parts.emplace_back("Jij bent aan zet");
  } else {
    parts.emplace_back("Ik ben aan zet");
  }
  parts.push_back(ScoreNews(state.player_score, state.computer_score));
  return Join(parts, ". ");
}

std::string ColumnContents(const Board& board, int column) {
  int empty = 0;
  while (empty < kRowCount && board.IsEmpty(column, empty + 1)) ++empty;
  std::vector<std::string> parts;
  if (empty > 0) parts.push_back(std::to_string(empty) + " " + CellName(kEmptyCell));
  for (int row = empty + 1; row <= kRowCount; ++row) parts.push_back(CellName(board.At(column, row)));
  return Join(parts, ", ");
}

}  // namespace zumeko
