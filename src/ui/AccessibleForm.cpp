#include "ui/AccessibleForm.h"

#include "artwork/Layout.h"
#include "ui/ScreenReaderNews.h"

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
  children.append(widget()->findChild<GameStatus*>(QString(), Qt::FindDirectChildrenOnly));
  for (NewsItem* item : widget()->findChildren<NewsItem*>(QString(), Qt::FindDirectChildrenOnly)) {
    children.append(item);
  }
  return children;
}

}  // namespace zumeko
