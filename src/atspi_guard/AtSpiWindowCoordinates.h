#pragma once

#include <QAccessibleInterface>
#include <QVariantList>
#include <optional>

#include "atspi_guard/AtSpiGuardChecks.h"

namespace zumeko {

// The answer to a call for an object's extents or position in window
// coordinates, or nothing for any other call. Qt's bridge answers these
// untruly: it moves the left and top edges by the window's origin and keeps
// the right and bottom ones, so that a 34 by 36 cell comes back as large as
// the window's offset on the screen. Here the place is taken from the
// object's own rectangle, relative to its window's.
std::optional<QVariantList> AnswerInWindowCoordinates(const AtSpiCall& call, QAccessibleInterface& object);

}  // namespace zumeko
