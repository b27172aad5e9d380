#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "WaylandDesktop.h"

namespace zumeko::testing {
namespace {
WaylandDesktop desktop;
}  // namespace

const WaylandDesktop& Desktop() { return desktop; }

}  // namespace zumeko::testing

// The game run natively on a Wayland desktop, each test under a headless
// sway of its own. The arguments name the game and the tools; listing the
// tests needs none. The test's own window, which says what the game's should
// show, is on Qt's offscreen platform.
int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (argc < 5) {
    std::fputs("usage: wayland_tests GAME SWAY SWAYMSG GRIM [gtest options]\n", stderr);
    return 2;
  }
  zumeko::testing::desktop = {
      QString::fromLocal8Bit(argv[1]),
      {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])}};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
