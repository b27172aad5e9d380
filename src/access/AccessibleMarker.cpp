#include "access/AccessibleMarker.h"

#include "core/MoveRefusal.h"
#include "narration/Phrases.h"
#include "ui/Utf8.h"

namespace zumeko {

AccessibleMarker::AccessibleMarker(QWidget* marker, Component component, ReadableWindow& window)
    : QAccessibleWidget(marker, QAccessible::Button), component_(component), window_(window) {}

QString AccessibleMarker::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return FromUtf8(ColumnName(component_.column()));
    case QAccessible::Description:
      return FromUtf8(SideName(component_.side()));
    default:
      return QAccessibleWidget::text(type);
  }
}

// The same whether the marker is shown or not: a reader may press a marker
// the game has just hidden, and must then be refused, not told that the
// action it saw is gone. Once the game is over or the board full, though,
// every press would be refused, and none is offered.
QStringList AccessibleMarker::actionNames() const {
  return EveryMoveRefused(window_.State()) ? QStringList{} : QStringList{pressAction()};
}

// The press joins the game's queue at once, as a click would: the move it
// makes runs in its turn, while the reader's call returns at once. A marker
// hidden by then takes nothing.
void AccessibleMarker::doAction(const QString& action) {
  if (action == pressAction()) window_.Press(component_);
}

}  // namespace zumeko
