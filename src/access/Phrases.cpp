#include "access/Phrases.h"

#include <QStringList>

#include "referee/Fours.h"
#include "ui/Texts.h"

namespace zumeko {
namespace {

// Where a four lies, from its left end, or its top end when it stands
// upright: "rij 6, kolom 4 tot 7", "kolom 3, rij 3 tot 6", "kolom 1, rij 6
// tot kolom 4, rij 3".
QString FourPlace(const Four& four) {
  int first = 0;
  int last = kLineLength - 1;
  const Line& line = four.line;
  if (line.ColumnAt(first) > line.ColumnAt(last)) std::swap(first, last);
  if (line.direction.row_step == 0) {
    return QStringLiteral("rij %1, kolom %2 tot %3")
        .arg(line.RowAt(first))
        .arg(line.ColumnAt(first))
        .arg(line.ColumnAt(last));
  }
  if (line.direction.column_step == 0) {
    return QStringLiteral("kolom %1, rij %2 tot %3")
        .arg(line.ColumnAt(first))
        .arg(line.RowAt(first))
        .arg(line.RowAt(last));
  }
  return QStringLiteral("kolom %1, rij %2 tot kolom %3, rij %4")
      .arg(line.ColumnAt(first))
      .arg(line.RowAt(first))
      .arg(line.ColumnAt(last))
      .arg(line.RowAt(last));
}

// The winners, each with its first four in the order the referee finds them:
// "JIJ WINT, rij 6, kolom 4 tot 7".
QStringList Winners(const GameState& state) {
  QStringList winners;
  const Fours fours = FindFours(state.Board);
  for (const Side side : kSides) {
    if (!(side == Side::Player ? state.PlayerWon : state.ComputerWon)) continue;
    QString winner = side == Side::Player ? kPlayerBannerText : kComputerBannerText;
    for (const Four& four : fours) {
      if (four.side != side) continue;
      winner += QStringLiteral(", ") + FourPlace(four);
      break;
    }
    winners << winner;
  }
  return winners;
}

}  // namespace

const QString kHelpText = QStringLiteral(
    "Pijl links en pijl rechts kiezen een kolom, Home en End de eerste en de laatste. "
    "Enter, spatie of pijl omlaag speelt de gekozen kolom, de cijfers 1 tot 9 spelen hun kolom meteen. "
    "Tab gaat naar Opnieuw en terug. Control N begint een nieuw spel");

QString ResultNews(const GameState& state) {
  return (Winners(state) << ScoreNews(state.PlayerScore, state.ComputerScore)).join(QStringLiteral(". "));
}

QString StatusText(const GameState& state, const std::vector<LastMove>& last_moves) {
  QStringList parts;
  for (const LastMove& move : last_moves) parts << LandedNews(move.side, move.column, move.row);
  if (state.PlayerWon || state.ComputerWon) {
    parts << Winners(state);
  } else if (state.Board.IsFull()) {
    parts << QStringLiteral("Het bord is vol");
  } else if (state.PlayerTurn) {
    parts << QStringLiteral("Jij bent aan zet");
  } else {
    parts << QStringLiteral("Ik ben aan zet");
  }
  parts << ScoreNews(state.PlayerScore, state.ComputerScore);
  return parts.join(QStringLiteral(". "));
}

QString ColumnNews(const Board& board, int column) {
  int empty = 0;
  while (empty < kRowCount && board.IsEmpty(column, empty + 1)) ++empty;
  QStringList parts{ColumnName(column)};
  if (empty > 0) parts << QStringLiteral("%1 %2").arg(empty).arg(CellName(kEmptyCell));
  for (int row = empty + 1; row <= kRowCount; ++row) parts << CellName(board.At(column, row));
  return parts.join(QStringLiteral(", "));
}

}  // namespace zumeko
