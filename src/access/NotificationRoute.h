#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <array>
#include <cstddef>

#include "access/GameStatus.h"
#include "access/NewsItem.h"

namespace zumeko {

// How news reaches a screen reader where Qt cannot announce (before Qt 6.8):
// each piece as a notification inside the status bar, with no name and one
// label, which holds the text. Readers show a notification in braille from
// its labels, and read news inside a status bar without the word
// "notification" before it (Orca 43). Only the latest piece is shown. Built
// only with Qt before 6.8 (NewsRoute.h).
class NotificationRoute {
 public:
  static constexpr std::size_t kItems = 8;

  // The pieces of news become the status's children, shown inside it.
  explicit NotificationRoute(GameStatus& status);

  void Announce(const QString& news);

  // The interface through which a reader reads `object`, if it is a piece of
  // news; otherwise null.
  static QAccessibleInterface* InterfaceOf(QObject* object);

 private:
  std::array<NewsItem*, kItems> items_{};  // the status's children
  std::size_t next_ = 0;                   // the item the next news goes to, also the oldest
  NewsItem* latest_ = nullptr;
};

}  // namespace zumeko
