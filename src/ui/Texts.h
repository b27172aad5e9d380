#pragma once

#include <QString>

namespace zumeko {

// Every text the window shows, in one place. The game speaks Dutch.

inline const QString kTitleText = QStringLiteral("Zumeko");
inline const QString kPlayerBannerText = QStringLiteral("JIJ WINT");
inline const QString kComputerBannerText = QStringLiteral("IK WIN");
inline const QString kNewGameText = QStringLiteral("Opnieuw");
inline const QString kInitialScoreText = QStringLiteral("0");

}  // namespace zumeko
