#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "access/GameStatus.h"
#include "access/NewsItem.h"

namespace zumeko {

// How news reaches a screen reader: each piece as a notification inside the
// status bar, with no name and one label, which holds the text. Readers show
// a notification in braille from its labels, and read news inside a status
// bar without the word "notification" before it. Only the latest piece is
// shown.
class NotificationRoute {
 public:
  static constexpr std::size_t kItems = 8;

  // The pieces of news become the status's.
  explicit NotificationRoute(GameStatus& status);

  void Tell(const QString& news);

 private:
  std::array<NewsItem*, kItems> items_{};  // the status's children
  std::size_t next_ = 0;                   // the item the next news goes to, also the oldest
  NewsItem* latest_ = nullptr;
};

}  // namespace zumeko
