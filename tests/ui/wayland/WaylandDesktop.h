#pragma once

#include <QString>

#include "support/HeadlessSway.h"

namespace zumeko::testing {

// The game and the desktop tools the Wayland tests run, as main() was told.
struct WaylandDesktop {
  QString game;
  SwayTools tools;
};
const WaylandDesktop& Desktop();

}  // namespace zumeko::testing
