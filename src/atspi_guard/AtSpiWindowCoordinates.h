#pragma once

#include <QAccessibleInterface>
#include <QVariantList>
#include <QtGlobal>
#include <optional>

#include "atspi_guard/AtSpiGuardChecks.h"

namespace zumeko {

// Qt 6.4's bridge (Debian 12) answers a call for an object's extents in
// window coordinates untruly: it moves the left and top edges by the window's
// origin and keeps the right and bottom ones, so that a 34 by 36 cell comes
// back as large as the window's offset on the screen. Qt 6.8's (Debian 13)
// answers truly; the versions between were not tried, and are answered here.
inline constexpr bool kQtAnswersWindowCoordinatesUntruly = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// The answer to a call for an object's extents or position in window
// coordinates, or nothing for any other call: the place is taken from the
// object's own rectangle, relative to its window's.
std::optional<QVariantList> AnswerInWindowCoordinates(const AtSpiCall& call, QAccessibleInterface& object);

}  // namespace zumeko
