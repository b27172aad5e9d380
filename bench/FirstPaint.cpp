// Opens the game's window on the current Qt platform and quits right after
// its first paint, to measure start-up: run it under /usr/bin/time -v.
// docs/benchmarks.md has the figures.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>

#include "access/BridgedWindow.h"
#include "model/GameState.h"

namespace {

// Quits the application once the watched window has been painted.
class FirstPaintWatcher final : public QObject {
 public:
  explicit FirstPaintWatcher(const QElapsedTimer& clock) : clock_(clock) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      std::printf("first paint after %.1f ms in main\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  QApplication application(argc, argv);

  static zumeko::GameState state{};
  zumeko::BridgedWindow bridged(state);
  zumeko::GameWindow& window = bridged.Window();
  FirstPaintWatcher watcher(clock);
  window.installEventFilter(&watcher);
  window.show();
  return QApplication::exec();
}
