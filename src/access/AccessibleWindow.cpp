/*
 * Builds the window's list of accessible children anew for each question, and answers count,
 * lookup and index from that one list, so that the three agree. The column buttons and the board
 * are parts held by this object; the other entries are asked of Qt by their widget or object.
 */
#include "access/AccessibleWindow.h"

#include "access/AccessibleBoard.h"
#include "access/AccessibleColumnButton.h"
#include "access/AccessibleInterfaces.h"
#include "access/GameStatus.h"
#include "artwork/Layout.h"

namespace zumeko {

AccessibleWindow::AccessibleWindow(QWidget* widget, ReadableWindow& window)
    : QAccessibleWidget(widget, QAccessible::Window), window_(window) {}

int AccessibleWindow::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleWindow::child(int index) const { return Children().value(index); }

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child));
}

// A button hands the window out as its parent, which Qt passes around
// non-const.
QAccessibleInterface* AccessibleWindow::ColumnButton(int column) const {
  // Columns count from 1, parts from 0: column 4 is part 3.
  return column_buttons_.Get(static_cast<std::size_t>(column - 1), [this, column] {
    return new AccessibleColumnButton(const_cast<AccessibleWindow&>(*this), window_, column);
  });
}

AccessibleBoard* AccessibleWindow::Board() const {
  // The cast holds because the function given here makes nothing but an AccessibleBoard.
  return static_cast<AccessibleBoard*>(
      board_.Get(0, [this] { return new AccessibleBoard(const_cast<AccessibleWindow&>(*this), window_); }));
}

QList<QAccessibleInterface*> AccessibleWindow::Children() const {
  QList<QAccessibleInterface*> children;
  for (int column = 1; column <= kColumnCount; ++column) children.append(ColumnButton(column));
  for (const Placement& placement : kLayout) {
    if (placement.component == Component::BoardPicture()) {
      children.append(Board());
    } else if (IsListed(placement.component.kind())) {
      children.append(QAccessible::queryAccessibleInterface(window_.WidgetOf(placement.component)));
    }
  }
  // Null until Attach is called; coming last, the status then leaves the indexes before it
  // unchanged.
  if (status_ != nullptr) children.append(QAccessible::queryAccessibleInterface(status_));
  return children;
}

}  // namespace zumeko
