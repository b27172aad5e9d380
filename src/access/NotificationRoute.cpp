/*
 * Makes all the pieces of news at the start and uses them in turn, hiding the latest before the
 * next shows.
 */
#include "access/NotificationRoute.h"

#include "access/AccessibleNewsItem.h"

namespace zumeko {

NotificationRoute::NotificationRoute(GameStatus& status) {
  for (std::size_t index = 0; index < items_.size(); ++index) {
    items_[index] = new NewsItem(&status);
    items_[index]->setObjectName(QStringLiteral("News%1").arg(index + 1));
  }
}

void NotificationRoute::Announce(const QString& news) {
  if (latest_ != nullptr) latest_->Withdraw();
  latest_ = items_[next_];
  // After index 7 comes 0 again: a piece keeps its text until the eighth piece after it.
  next_ = (next_ + 1) % kItems;
  latest_->Show(news);
}

QAccessibleInterface* NotificationRoute::InterfaceOf(QObject* object) {
  auto* item = qobject_cast<NewsItem*>(object);
  return item == nullptr ? nullptr : new AccessibleNewsItem(item);
}

}  // namespace zumeko
