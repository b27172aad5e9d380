#pragma once

#include <QAccessibleObject>

#include "access/RegisteredParts.h"

namespace zumeko {

class NewsItem;

// A piece of news as a screen reader finds it, where news is a notification
// (Qt before 6.8): a notification with no name and one label, which holds
// the text. Readers leave out a label that only repeats the notification's
// name. It stands where the status does, inside which it is shown.
class AccessibleNewsItem final : public QAccessibleObject {
 public:
  explicit AccessibleNewsItem(NewsItem* item);

  const NewsItem& Item() const { return *item_; }

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text /*type*/) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;
  QRect rect() const override { return parent()->rect(); }

 private:
  NewsItem* item_;
  RegisteredParts<1> label_;
};

}  // namespace zumeko
