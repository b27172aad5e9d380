#include "core/GameTimer.h"

#include "core/Timing.h"

namespace zumeko {

GameTimer::GameTimer(GameScreen& screen) : screen_(screen) { SetEnabled(true); }

void GameTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  held_ = false;
  if (enabled) {
    due_ = screen_.Now() + kTickInterval;
    screen_.SetAlarm(Alarm::Tick, due_);
  } else {
    screen_.CancelAlarm(Alarm::Tick);
  }
}

void GameTimer::TakeHeldTick() {
  held_ = false;
  const Moment now = screen_.Now();
  due_ += kTickInterval;
  if (due_ <= now) due_ = now + kTickInterval;
  screen_.SetAlarm(Alarm::Tick, due_);
}

}  // namespace zumeko
