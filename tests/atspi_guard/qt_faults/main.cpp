#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "UnguardedBridge.h"
#include "support/VirtualXServer.h"

namespace zumeko::testing {
namespace {
UnguardedSetting setting;
}  // namespace

const UnguardedSetting& Setting() { return setting; }

}  // namespace zumeko::testing

// Qt's AT-SPI bridge, unguarded, called on an X display and buses of the
// tests' own, each test in a program of its own so that Qt's crash is only
// an outcome. The arguments name that program and the tools; listing the
// tests needs none.
int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (argc < 5) {
    std::fputs("usage: atspi_qt_fault_tests UNGUARDED_WIDGETS XVFB DBUS_DAEMON VALGRIND [gtest options]\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const zumeko::testing::VirtualXServer x_server(argv[2]);
  // A session bus of its own, and on it the accessibility bus that AT-SPI's
  // launcher starts for it, whose socket goes to a folder of its own.
  const QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QProcess bus;
  bus.start(QString::fromLocal8Bit(argv[3]),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!bus.waitForReadyRead(10000)) {
    std::fprintf(stderr, "%s did not start\n", argv[3]);
    return 1;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
  const QDBusReply<QString> accessibility_bus = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
  if (!accessibility_bus.isValid()) {
    std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(accessibility_bus.error().message()));
    return 1;
  }
  zumeko::testing::setting = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[4]),
                              accessibility_bus.value()};
  const int result = RUN_ALL_TESTS();
  QDBusConnection::disconnectFromBus(QDBusConnection::sessionBus().name());
  bus.terminate();
  bus.waitForFinished();
  return result;
}
