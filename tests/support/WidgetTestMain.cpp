#include <gtest/gtest.h>

#include <QApplication>

// The window tests need an application. They run on Qt's offscreen platform
// unless another is asked for, so that no display is needed.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
