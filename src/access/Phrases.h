#pragma once

#include <QString>
#include <vector>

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

// One short line for each piece of news: the essential words first, and no
// punctuation that a reader speaks at its usual level, such as a colon.

// A disc has landed: "Jij, kolom 4, rij 6", "Ik, kolom 3, rij 5".
inline QString LandedNews(Side side, int column, int row) {
  return (side == Side::Player ? QStringLiteral("Jij, kolom %1, rij %2") : QStringLiteral("Ik, kolom %1, rij %2"))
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

// The keys, told on F1 and as the board's description.
extern const QString kHelpText;

// A move as the status keeps it: the cell a side's last disc landed in.
struct LastMove {
  Side side;
  int column;
  int row;
};

// The result, once a game is over, with where each winner's four lies and
// the score: "JIJ WINT, rij 6, kolom 4 tot 7. Jij 1, Ik 0".
QString ResultNews(const GameState& state);

// The window's status: the last move of each side, the latest first; whose
// turn it is, or the result; and the score: "Ik, kolom 2, rij 6. Jij, kolom
// 4, rij 6. Jij bent aan zet. Jij 0, Ik 0".
QString StatusText(const GameState& state, const std::vector<LastMove>& last_moves);

// The cursor's column and what it holds, from the top down, the empty cells
// counted: "Kolom 5, 6 leeg", "Kolom 5, 4 leeg, groen, rood". A reader names
// the focused cell's column too, but not when the focus changes rows: then
// it reads the row.
QString ColumnNews(const Board& board, int column);

}  // namespace zumeko
