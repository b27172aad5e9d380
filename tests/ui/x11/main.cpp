#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "support/VirtualXServer.h"

// The tests of input given while the game is busy, on a real X server, where
// input waits in the window system's queue as it does for a user. The first
// argument names the Xvfb to start; listing the tests needs no server.
int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (argc < 2) {
    std::fputs("usage: x11_tests XVFB [gtest options]\n", stderr);
    return 2;
  }
  const zumeko::testing::VirtualXServer server(argv[1]);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
