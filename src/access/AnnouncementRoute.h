#pragma once

#include <QAccessible>
#include <QString>

#include "access/GameStatus.h"

namespace zumeko {

// How news reaches a screen reader where Qt can announce (Qt 6.8 and later):
// each piece as an announcement, which AT-SPI readers present as a message,
// spoken without a role word and flashed in braille (Orca 48). It is sent
// from the window's frame, whose events Orca never drops as a flood: two
// pieces told at once both reach the player. Nothing shows for it in the
// window, so that the status holds no news. Only Qt 6.8 and later have
// announcements: NewsRoute.h includes this only there.
class AnnouncementRoute {
 public:
  explicit AnnouncementRoute(GameStatus& status) : frame_(status.Form()) {}

  void Tell(const QString& news) {
    QAccessibleAnnouncementEvent announcement(&frame_, news);
    QAccessible::updateAccessibility(&announcement);
  }

 private:
  QWidget& frame_;
};

}  // namespace zumeko
