#include "access/AccessibleForm.h"

#include "access/ScreenReaderNews.h"
#include "artwork/Layout.h"

namespace zumeko {

AccessibleForm::AccessibleForm(QWidget* form, const ReadableWindow& window, KindFilter listed)
    : QAccessibleWidget(form, QAccessible::Window), window_(window), listed_(listed) {}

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
    if (listed_(placement.component.kind())) children.append(window_.WidgetOf(placement.component));
  }
  if (news_ != nullptr) children.append(news_->Listed());
  return children;
}

}  // namespace zumeko
