#include <gtest/gtest.h>

#include <QApplication>

// The guard's tests read Qt's own widgets through QAccessible, which needs an
// application; Qt's offscreen platform needs no display.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
