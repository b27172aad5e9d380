#pragma once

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

// Either route is made from the status: notifications are shown inside it,
// announcements come from its window.
#if ZUMEKO_NEWS_IS_ANNOUNCED
using NewsRoute = AnnouncementRoute;
#else
using NewsRoute = NotificationRoute;
#endif

}  // namespace zumeko
