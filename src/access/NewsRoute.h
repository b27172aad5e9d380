#pragma once

#include <QWidget>

#include "access/GameStatus.h"

// How news reaches a screen reader, decided by the Qt the game is built with,
// which builds that route alone (src/access/CMakeLists.txt defines
// ZUMEKO_NEWS_IS_ANNOUNCED): the words are the same on either route. Qt 6.8
// and later announce it, the platform's own way, which Orca 48 (Debian 13)
// presents well and which the notifications' route would have it read with
// the word "notification" before every piece; Qt before 6.8 cannot announce,
// and Orca 43 (Debian 12), which reads notifications in a status bar without
// that word, has no handler for announcements.
#ifndef ZUMEKO_NEWS_IS_ANNOUNCED
#error "ZUMEKO_NEWS_IS_ANNOUNCED comes with zumeko_access"
#endif
#if ZUMEKO_NEWS_IS_ANNOUNCED
#include "access/AnnouncementRoute.h"
#else
#include "access/NotificationRoute.h"
#endif

namespace zumeko {

#if ZUMEKO_NEWS_IS_ANNOUNCED
using NewsRoute = AnnouncementRoute;
#else
using NewsRoute = NotificationRoute;
#endif

// The route, given what it needs: the window it announces from, or the
// status its notifications are shown inside.
inline NewsRoute MakeNewsRoute([[maybe_unused]] QWidget& window, [[maybe_unused]] GameStatus& status) {
#if ZUMEKO_NEWS_IS_ANNOUNCED
  return NewsRoute(window);
#else
  return NewsRoute(status);
#endif
}

}  // namespace zumeko
