#include "access/AccessibleForm.h"

#include "access/AccessibleBoard.h"
#include "access/AccessibleColumnButton.h"
#include "access/AccessibleInterfaces.h"
#include "access/GameStatus.h"
#include "artwork/Layout.h"

namespace zumeko {

AccessibleForm::AccessibleForm(QWidget* form, ReadableWindow& window)
    : QAccessibleWidget(form, QAccessible::Window), window_(window) {}

int AccessibleForm::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleForm::child(int index) const { return Children().value(index); }

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child));
}

// A button hands the window out as its parent, which Qt passes around
// non-const.
QAccessibleInterface* AccessibleForm::ColumnButton(int column) const {
  return column_buttons_.Get(static_cast<std::size_t>(column - 1), [this, column] {
    return new AccessibleColumnButton(const_cast<AccessibleForm&>(*this), window_, column);
  });
}

AccessibleBoard* AccessibleForm::Board() const {
  return static_cast<AccessibleBoard*>(
      board_.Get(0, [this] { return new AccessibleBoard(const_cast<AccessibleForm&>(*this), window_); }));
}

QList<QAccessibleInterface*> AccessibleForm::Children() const {
  QList<QAccessibleInterface*> children;
  for (int column = 1; column <= kColumnCount; ++column) children.append(ColumnButton(column));
  for (const Placement& placement : kLayout) {
    if (placement.component == Component::BoardPicture()) {
      children.append(Board());
    } else if (IsListed(placement.component.kind())) {
      children.append(QAccessible::queryAccessibleInterface(window_.WidgetOf(placement.component)));
    }
  }
  if (status_ != nullptr) children.append(QAccessible::queryAccessibleInterface(status_));
  return children;
}

}  // namespace zumeko
