#pragma once

#include <QAccessibleInterface>
#include <QVariantList>
#include <optional>

#include "atspi_guard/AtSpiGuardChecks.h"

namespace zumeko {

// The answer to a call for an object's extents or position in window
// coordinates, or nothing for any other call: the place is taken from the
// object's own rectangle, relative to its window's.
std::optional<QVariantList> AnswerInWindowCoordinates(const AtSpiCall& call, QAccessibleInterface& object);

}  // namespace zumeko
