#pragma once

#include <QtGlobal>

// How news reaches a screen reader, decided here alone, by the Qt the game
// is built with: the words are the same on either route. Qt 6.8 and later
// announce it, the platform's own way, which Orca 48 (Debian 13) presents
// well and which the notifications' route would have it read with the word
// "notification" before every piece; Qt before 6.8 cannot announce, and Orca
// 43 (Debian 12), which reads notifications in a status bar without that
// word, has no handler for announcements.
#define ZUMEKO_NEWS_IS_ANNOUNCED (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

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
inline constexpr bool kNewsIsAnnounced = ZUMEKO_NEWS_IS_ANNOUNCED;

}  // namespace zumeko
