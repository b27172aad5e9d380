#pragma once

#include <QString>

#include "model/Board.h"
#include "model/Side.h"

namespace zumeko {

// Every text the window shows or gives a screen reader, in one place. The
// game speaks Dutch.

inline const QString kTitleText = QStringLiteral("Zumeko");
inline const QString kPlayerBannerText = QStringLiteral("JIJ WINT");
inline const QString kComputerBannerText = QStringLiteral("IK WIN");
inline const QString kNewGameText = QStringLiteral("Opnieuw");
inline const QString kInitialScoreText = QStringLiteral("0");
inline const QString kBoardName = QStringLiteral("Speelbord");

inline QString ColumnName(int column) { return QStringLiteral("Kolom %1").arg(column); }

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

inline QString ComputerMoveNews(int column) { return QStringLiteral("Ik: kolom %1").arg(column); }

}  // namespace zumeko
