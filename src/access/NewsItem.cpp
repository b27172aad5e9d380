#include "access/NewsItem.h"

#include <QAccessible>

namespace zumeko {
namespace {

void Report(QObject* object, QAccessible::Event type) {
  QAccessibleEvent event(object, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// The label's new name is told before the piece shows: a reader that keeps
// names would otherwise read the text the piece had the last time round.
void NewsItem::Show(const QString& text) {
  text_ = text;
  shown_ = true;
  QAccessibleEvent renamed(QAccessible::queryAccessibleInterface(this)->child(0), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  Report(this, QAccessible::ObjectShow);
}

void NewsItem::Withdraw() {
  if (!shown_) return;
  shown_ = false;
  Report(this, QAccessible::ObjectHide);
}

}  // namespace zumeko
