// Opens the game's window on the current Qt platform and quits right after
// its first paint, to measure start-up: run it under /usr/bin/time -v. Given
// "plain", it opens an empty Qt Widgets window of the same size instead, for
// comparison. bench/README.md has the figures.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string_view>

#include "model/GameState.h"
#include "ui/Layout.h"
#include "ui/TForm1.h"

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
  const bool plain = argc > 1 && std::string_view(argv[1]) == "plain";

  static zumeko::GameState state{};
  std::unique_ptr<QWidget> window;
  if (plain) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(zumeko::kClientWidth, zumeko::kClientHeight);
  } else {
    window = std::make_unique<zumeko::TForm1>(state);
  }
  FirstPaintWatcher watcher(clock);
  window->installEventFilter(&watcher);
  window->show();
  return QApplication::exec();
}
