#pragma once

#include <QString>

#include "model/Board.h"
#include "model/GameState.h"
#include "model/Side.h"

namespace zumeko {

// Everything a screen reader is told, in one place, in Dutch as the window.

inline const QString kBoardName = QStringLiteral("Speelbord");

inline QString ColumnName(int column) { return QStringLiteral("Kolom %1").arg(column); }
inline QString RowName(int row) { return QStringLiteral("Rij %1").arg(row); }

// A side by its colour: "rood" for the player, "groen" for the computer.
inline QString SideName(Side side) { return side == Side::Player ? QStringLiteral("rood") : QStringLiteral("groen"); }

// What a cell of the board holds: "leeg", "rood" or "groen".
inline QString CellName(CellCode code) {
  if (code == kPlayerDisc) return SideName(Side::Player);
  if (code == kComputerDisc) return SideName(Side::Computer);
  return QStringLiteral("leeg");
}

// A score with whose it is: "Jij 1", "Ik 0".
inline QString ScoreName(Side side, const QString& score) {
  return (side == Side::Player ? QStringLiteral("Jij %1") : QStringLiteral("Ik %1")).arg(score);
}

// One short line for each piece of news.

// A disc has landed: "Jij: kolom 4, rij 6", "Ik: kolom 3, rij 5".
inline QString LandedNews(Side side, int column, int row) {
  return (side == Side::Player ? QStringLiteral("Jij: kolom %1, rij %2") : QStringLiteral("Ik: kolom %1, rij %2"))
      .arg(column)
      .arg(row);
}

inline const QString kNewGameNews = QStringLiteral("Nieuw spel");

// The user's own press made no move: "Kolom 4 is vol", "Het spel is voorbij".
inline QString RefusalNews(bool game_over, int column) {
  return game_over ? QStringLiteral("Het spel is voorbij") : QStringLiteral("Kolom %1 is vol").arg(column);
}

// The score as the labels read: "Jij 1, Ik 0".
inline QString ScoreNews(int player_score, int computer_score) {
  return QStringLiteral("%1, %2").arg(ScoreName(Side::Player, QString::number(player_score)),
                                      ScoreName(Side::Computer, QString::number(computer_score)));
}

// The result, once a game is over, with the score: "JIJ WINT. Jij 1, Ik 0".
QString ResultNews(const GameState& state);

// Whose turn it is, or the result, and the score, as the window's status
// reads: "Jij bent aan zet. Jij 0, Ik 0".
QString StatusText(const GameState& state);

// A column and what it holds from the top down, the empty cells counted:
// "Kolom 5: 4 leeg, rood, groen"; "Kolom 2: leeg" when it holds nothing.
QString ColumnNews(const Board& board, int column);

}  // namespace zumeko
