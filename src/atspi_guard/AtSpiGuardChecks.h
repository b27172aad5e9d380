#pragma once

#include <QAccessibleInterface>
#include <QDBusError>
#include <QString>
#include <QVariantList>
#include <optional>

#include "atspi_guard/AtSpiChecks.h"
#include "atspi_guard/AtSpiSurface.h"

namespace zumeko {

// A method call as QtDBus read it off the bus.
struct AtSpiCall {
  QString interface;
  QString member;
  QString signature;
  QVariantList arguments;
};

// Why a call to an object must not reach Qt's bridge, or nothing if it may,
// as far as the checks given judge it (AtSpiChecks.h says which Qt needs
// which). A call must name an interface the object lists and a method or
// property of it, with exactly the arguments declared; and what its
// arguments count (a table's row and column, a child, a kind of
// coordinates) must exist. Introspection is not judged here: the bus library
// answers it.
std::optional<QDBusError> AtSpiGuardRefusal(const AtSpiCall& call, const AtSpiSurface& surface,
                                            QAccessibleInterface& object, const AtSpiChecks& checks);

}  // namespace zumeko
