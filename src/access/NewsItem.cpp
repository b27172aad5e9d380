#include "access/NewsItem.h"

#include <QAccessible>

namespace zumeko {
namespace {

void Report(QObject* object, QAccessible::Event type) {
  QAccessibleEvent event(object, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void NewsItem::Tell(const QString& text) {
  text_ = text;
  shown_ = true;
  Report(this, QAccessible::ObjectShow);
}

void NewsItem::Withdraw() {
  if (!shown_) return;
  shown_ = false;
  Report(this, QAccessible::ObjectHide);
}

}  // namespace zumeko
