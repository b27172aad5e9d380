#pragma once

#include <cstddef>
#include <vector>

#include "core/Game.h"
#include "core/GameScreen.h"
#include "core/Input.h"
#include "core/Steps.h"

namespace zumeko {

// The game's own order of events. The window reports everything to it as it
// happens, and never waits: input, the game timer's tick, the alarm of a
// move's next step. It runs the game's handlers so that
//   - one handler runs at a time, from its first step to its last;
//   - input that arrives while a handler runs waits, in arrival order, and is
//     resolved only when its turn comes, against what is shown then;
//   - a tick that falls due while a handler runs or input waits is held, and
//     runs once nothing waits any more; ticks missed meanwhile are not made
//     up, and a new game drops a held tick.
//
// A window event's turn re-enters the queue: the queue asks the screen for
// the event (GameScreen::Deliver), and the screen, resolving it, reports the
// press it makes through Arrive before Deliver returns. Nothing runs or waits
// at that moment, so that press has the event's turn and is handled at once.
class EventQueue {
 public:
  EventQueue(Game& game, GameScreen& screen);

  // Input, in the order it arrives.
  void Arrive(Input input);
  // The screen's alarms.
  void StepDue();
  void TickDue();
  // The window is closing: the running handler is abandoned where it stands,
  // and nothing runs after it, neither waiting input nor a tick.
  void Abandon();

  // Whether a handler is running, or waits for its next step.
  bool HandlerRunning() const { return static_cast<bool>(running_); }
  // Whether nothing runs, waits or is held. The game never asks: it is for
  // the queue's tests, to tell that a run leaves nothing behind, which
  // waiting input, the queue's own, shows nowhere else.
  bool Idle() const { return !running_ && !InputWaits() && !game_.Timer().Held(); }
  // Whether a window event is being delivered, in its turn, right now.
  bool Delivering() const { return delivery_.underway; }

 private:
  // The window event being delivered, and how many presses it has made.
  struct Delivery {
    bool underway = false;
    int presses = 0;
  };

  bool InputWaits() const { return next_ < waiting_.size(); }
  void Handle(Input input);
  void Deliver(std::uint32_t ticket);
  void Press(Component target);
  void StartHandler(Steps handler);
  void AfterStep();
  void RunWhatWaits();

  Game& game_;
  GameScreen& screen_;
  Steps running_;
  // Waiting input runs from `next_`; the storage is kept, so that input
  // arriving during a game allocates nothing.
  std::vector<Input> waiting_;
  std::size_t next_ = 0;
  Delivery delivery_;
  bool abandoned_ = false;
};

}  // namespace zumeko
