#include "access/AccessibleForm.h"

#include "access/AccessibleColumnButton.h"
#include "access/AccessibleInterfaces.h"
#include "access/GameStatus.h"
#include "artwork/Layout.h"

namespace zumeko {

AccessibleForm::AccessibleForm(QWidget* form, ReadableWindow& window)
    : QAccessibleWidget(form, QAccessible::Window), window_(window) {}

AccessibleForm::~AccessibleForm() {
  for (const QAccessible::Id id : column_button_ids_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

int AccessibleForm::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleForm::child(int index) const { return Children().value(index); }

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child));
}

// A button is made on the first (const) query; it hands the window out as
// its parent, and Qt passes interfaces around non-const.
QAccessibleInterface* AccessibleForm::ColumnButton(int column) const {
  QAccessible::Id& id = column_button_ids_[static_cast<std::size_t>(column - 1)];
  if (id == 0) {
    auto& self = const_cast<AccessibleForm&>(*this);
    id = QAccessible::registerAccessibleInterface(new AccessibleColumnButton(self, self.window_, column));
  }
  return QAccessible::accessibleInterface(id);
}

QList<QAccessibleInterface*> AccessibleForm::Children() const {
  QList<QAccessibleInterface*> children;
  for (int column = 1; column <= kColumnCount; ++column) children.append(ColumnButton(column));
  for (const Placement& placement : kLayout) {
    if (IsListed(placement.component.kind())) {
      children.append(QAccessible::queryAccessibleInterface(window_.WidgetOf(placement.component)));
    }
  }
  if (status_ != nullptr) children.append(QAccessible::queryAccessibleInterface(status_));
  return children;
}

}  // namespace zumeko
