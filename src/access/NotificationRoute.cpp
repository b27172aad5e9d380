#include "access/NotificationRoute.h"

namespace zumeko {

NotificationRoute::NotificationRoute(GameStatus& status) {
  QObjectList held;
  for (std::size_t index = 0; index < items_.size(); ++index) {
    items_[index] = new NewsItem(&status);
    items_[index]->setObjectName(QStringLiteral("News%1").arg(index + 1));
    held.append(items_[index]);
  }
  status.Hold(std::move(held));
}

void NotificationRoute::Tell(const QString& news) {
  if (latest_ != nullptr) latest_->Withdraw();
  latest_ = items_[next_];
  next_ = (next_ + 1) % kItems;
  latest_->Tell(news);
}

}  // namespace zumeko
