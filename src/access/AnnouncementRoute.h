#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <QWidget>

#include "access/GameStatus.h"

namespace zumeko {

// How news reaches a screen reader where Qt can announce (Qt 6.8 and later):
// each piece as an announcement, which AT-SPI readers present as a message,
// spoken without a role word and flashed in braille (Orca 48). It is sent
// from the window's frame, whose events Orca never drops as a flood: two
// pieces told at once both reach the player. Nothing shows for it in the
// window, so that the status holds no news. Built only with Qt 6.8 and
// later (NewsRoute.h).
class AnnouncementRoute {
 public:
  // The news is announced from the window the status belongs to.
  explicit AnnouncementRoute(const GameStatus& status) : window_(status.Window()) {}

  void Announce(const QString& news) {
    QAccessibleAnnouncementEvent announcement(&window_, news);
    QAccessible::updateAccessibility(&announcement);
  }

  // An announcement has no object of its own for a reader to read.
  static QAccessibleInterface* InterfaceOf(QObject* /*object*/) { return nullptr; }

 private:
  QWidget& window_;
};

}  // namespace zumeko
