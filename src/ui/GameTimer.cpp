#include "ui/GameTimer.h"

#include <QAbstractEventDispatcher>
#include <utility>

namespace zumeko {

GameTimer::GameTimer(std::chrono::milliseconds interval, QObject* parent) : QObject(parent), timer_(this) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &GameTimer::FallDue);
}

void GameTimer::Stop() {
  timer_.stop();
  tick_held_ = false;
}

void GameTimer::FallDue() {
  tick_held_ = true;
  // A tick that falls due while waiting events are being handled (the timer
  // was restarted by one of them) is run by the loop below once it is done.
  if (handling_waiting_events_) return;

  // The dispatcher reports whether it handled anything: events posted, timers,
  // and the window system's input, read and delivered in arrival order. It
  // never waits, so this ends as soon as nothing more is waiting, whatever the
  // order in which the dispatcher takes its sources.
  handling_waiting_events_ = true;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
  while (dispatcher->processEvents(QEventLoop::AllEvents)) {
  }
  handling_waiting_events_ = false;

  if (std::exchange(tick_held_, false)) emit ticked();
}

}  // namespace zumeko
