#include "access/AccessibleForm.h"

#include "access/AccessibleInterfaces.h"
#include "access/GameStatus.h"
#include "artwork/Layout.h"

namespace zumeko {

AccessibleForm::AccessibleForm(QWidget* form, const ReadableWindow& window)
    : QAccessibleWidget(form, QAccessible::Window), window_(window) {}

int AccessibleForm::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* AccessibleForm::child(int index) const {
  return QAccessible::queryAccessibleInterface(Children().value(index));
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child->object()));
}

QObjectList AccessibleForm::Children() const {
  QObjectList children;
  for (const Placement& placement : kLayout) {
    if (IsListed(placement.component.kind())) children.append(window_.WidgetOf(placement.component));
  }
  if (status_ != nullptr) children.append(status_);
  return children;
}

}  // namespace zumeko
