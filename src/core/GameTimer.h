#pragma once

#include "core/GameScreen.h"

namespace zumeko {

// The game timer, "Timer1": a tick every 500 ms on the screen's clock, from
// the moment it is made. A tick that falls due while the game is busy is held
// until the game's event queue runs it; ticks missed meanwhile are not made
// up. After a tick has run, the next is due a period after this one was due,
// or, if that has passed already, a period after it ran.
class GameTimer {
 public:
  explicit GameTimer(GameScreen& screen);

  // Starting begins a fresh period; stopping drops a held tick.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // When the next tick is due, or was due if it is held.
  Moment NextDue() const { return due_; }

  // The screen's tick alarm has gone off.
  void FallDue() { held_ = enabled_; }
  bool Held() const { return held_; }
  // The held tick is taken, to run now: the next is scheduled.
  void TakeHeldTick();

 private:
  GameScreen& screen_;
  bool enabled_ = false;
  bool held_ = false;
  Moment due_{};
};

}  // namespace zumeko
