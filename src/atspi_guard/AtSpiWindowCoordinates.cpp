/*
 * Answers GetExtents and GetPosition of the Component interface when window coordinates are asked
 * for, and returns nothing for any other call. The object's rectangle is shifted by the top-left
 * corner of the nearest window or dialog above it.
 */
#include "atspi_guard/AtSpiWindowCoordinates.h"

#include <QDBusArgument>
#include <QLatin1String>
#include <QRect>

#include "atspi_guard/AtSpiNames.h"

namespace zumeko {
namespace {

constexpr uint kWindowCoordinates = 1;  // AT-SPI's ATSPI_COORD_TYPE_WINDOW

// The window the object stands in, found as Qt's bridge finds it.
QRect WindowRect(QAccessibleInterface& object) {
  // Starts at the object itself, so a window's own position comes out as 0, 0.
  for (QAccessibleInterface* at = &object; at != nullptr; at = at->parent()) {
    if (at->role() == QAccessible::Window || at->role() == QAccessible::Dialog) return at->rect();
  }
  return {};
}

}  // namespace

std::optional<QVariantList> AnswerInWindowCoordinates(const AtSpiCall& call, QAccessibleInterface& object) {
  const bool extents = call.member == QLatin1String("GetExtents");
  if (call.interface != kComponent || !(extents || call.member == QLatin1String("GetPosition")) ||
      call.arguments.value(0).toUInt() != kWindowCoordinates) {
    return std::nullopt;
  }
  // An object at (130, 250) in a window at (100, 200) gives (30, 50), its size unchanged.
  const QRect rect = object.rect().translated(-WindowRect(object).topLeft());
  if (!extents) return QVariantList{rect.x(), rect.y()};
  // The extents go out as one structure of four integers, the position as two separate values.
  QDBusArgument place;
  place.beginStructure();
  place << rect.x() << rect.y() << rect.width() << rect.height();
  place.endStructure();
  return QVariantList{QVariant::fromValue(place)};
}

}  // namespace zumeko
