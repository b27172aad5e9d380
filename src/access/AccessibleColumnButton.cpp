#include "access/AccessibleColumnButton.h"

#include <QWidget>

#include "access/ScreenRect.h"
#include "artwork/Layout.h"
#include "core/MoveRefusal.h"
#include "narration/Phrases.h"
#include "ui/Utf8.h"

namespace zumeko {

AccessibleColumnButton::AccessibleColumnButton(QAccessibleInterface& window_interface, ReadableWindow& window,
                                               int column)
    : window_interface_(window_interface), window_(window), column_(column) {}

QString AccessibleColumnButton::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? FromUtf8(ColumnName(column_)) : QString();
}

QAccessible::State AccessibleColumnButton::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.focused = window_.CursorColumn() == column_ && window_.WidgetOf(Component::BoardPicture())->hasFocus();
  return state;
}

QRect AccessibleColumnButton::rect() const {
  return ScreenRect(*static_cast<const QWidget*>(window_interface_.object()), MarkerRect(column_));
}

void* AccessibleColumnButton::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleColumnButton::actionNames() const {
  return EveryMoveRefused(window_.State()) ? QStringList{} : QStringList{pressAction()};
}

// The reader's call returns at once; the move runs in its turn.
void AccessibleColumnButton::doAction(const QString& action) {
  if (action == pressAction()) window_.PressColumn(column_);
}

}  // namespace zumeko
