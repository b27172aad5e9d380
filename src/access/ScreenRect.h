#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "artwork/Layout.h"

namespace zumeko {

// A place of the window's layout, given in the window's own coordinates, on
// the screen, where a reader looks for it.
inline QRect ScreenRect(const QWidget& window, Rect place) {
  return {window.mapToGlobal(QPoint(place.left, place.top)), QSize(place.width, place.height)};
}

}  // namespace zumeko
