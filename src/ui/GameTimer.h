#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace zumeko {

// The game timer, "Timer1": a precise repeating tick that gives way to input.
//
// A move blocks the thread while its disc falls, and clicks and keys given
// meanwhile wait in the window system's queue. Qt's event dispatchers may then
// run a timer that fell due before that input, so a queued "Opnieuw" would
// come after the computer's answer. Here a tick that falls due is held until
// every waiting event has been handled, including those that arrive while
// their handlers run; then it runs once. Ticks missed meanwhile are not made
// up, and stopping the timer drops a held tick.
class GameTimer final : public QObject {
  Q_OBJECT

 public:
  GameTimer(std::chrono::milliseconds interval, QObject* parent);

  // Starting (again) begins a fresh period.
  void Start() { timer_.start(); }
  void Stop();
  bool IsActive() const { return timer_.isActive(); }

 signals:
  void ticked();

 private:
  void FallDue();

  QTimer timer_;
  bool tick_held_ = false;
  bool handling_waiting_events_ = false;
};

}  // namespace zumeko
