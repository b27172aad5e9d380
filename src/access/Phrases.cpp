#include "access/Phrases.h"

#include "ui/Texts.h"

#include <QStringList>

namespace zumeko {

QString ResultNews(const GameState& state) {
  QStringList parts;
  if (state.PlayerWon) parts << kPlayerBannerText;
  if (state.ComputerWon) parts << kComputerBannerText;
  parts << ScoreNews(state.PlayerScore, state.ComputerScore);
  return parts.join(QStringLiteral(". "));
}

QString StatusText(const GameState& state) {
  if (state.PlayerWon || state.ComputerWon) return ResultNews(state);
  QString situation;
  if (state.Board.IsFull()) {
    situation = QStringLiteral("Het bord is vol");
  } else if (state.PlayerTurn) {
    situation = QStringLiteral("Jij bent aan zet");
  } else {
    situation = QStringLiteral("Ik ben aan zet");
  }
  return situation + QStringLiteral(". ") + ScoreNews(state.PlayerScore, state.ComputerScore);
}

QString ColumnNews(const Board& board, int column) {
  int empty = 0;
  while (empty < kRowCount && board.IsEmpty(column, empty + 1)) ++empty;
  QStringList parts;
  if (empty == kRowCount) {
    parts << CellName(kEmptyCell);
  } else if (empty > 0) {
    parts << QStringLiteral("%1 %2").arg(empty).arg(CellName(kEmptyCell));
  }
  for (int row = empty + 1; row <= kRowCount; ++row) parts << CellName(board.At(column, row));
  return ColumnName(column) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

}  // namespace zumeko
