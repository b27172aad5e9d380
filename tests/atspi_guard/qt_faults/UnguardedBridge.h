#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QVariantList>

namespace zumeko::testing {

// What a call brought back from Qt's bridge, and what the program said.
struct Outcome {
  bool crashed = false;  // the program died of a signal on it
  QDBusMessage answer;   // a reply or an error, whatever came
  // Valgrind's word that Qt's bridge read memory it had no right to, where
  // the program ran under valgrind.
  bool read_astray = false;
  QString said;  // on its standard error
};

// How a program runs: on its own, or watched by valgrind's memcheck, which
// sees a read past a list's end that may or may not crash.
enum class Watch : std::uint8_t { None, Memcheck };

// A program of Qt's own widgets on Qt's AT-SPI bridge, unguarded, started
// on the X display and the buses that main() started, and a connection of
// the test's own on the accessibility bus to call it. It makes one call.
class UnguardedBridge {
 public:
  explicit UnguardedBridge(Watch watch);
  ~UnguardedBridge();
  UnguardedBridge(const UnguardedBridge&) = delete;
  UnguardedBridge& operator=(const UnguardedBridge&) = delete;

  // Whether it came onto the bus; otherwise what it said.
  bool Ready() const { return ready_; }
  QString Said();

  // Calls a method of the object named "table", "cell", "button", "text" or
  // "value", waits for its answer, and ends the program. The arguments'
  // QVariant types give their D-Bus types: int "i", uint "u", QString "s",
  // QDBusVariant "v".
  Outcome Call(const QString& object, const QString& interface, const QString& member, const QVariantList& arguments);

  // The button's place relative to its window, as the widgets know it.
  QRect ButtonInWindow() const { return button_in_window_; }

 private:
  QProcess program_;
  QDBusConnection bus_;
  QString name_;
  QHash<QString, QString> paths_;
  QRect button_in_window_;
  bool ready_ = false;
};

// The program and the tools, as main() was told, and the accessibility bus
// it started.
struct UnguardedSetting {
  QString program;
  QString valgrind;
  QString bus_address;
};
const UnguardedSetting& Setting();

}  // namespace zumeko::testing
