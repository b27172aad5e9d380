#include "core/EventQueue.h"

#include "core/MoveRefusal.h"

namespace zumeko {
namespace {

// More than a user can give during one move, keys held down included.
constexpr std::size_t kInputRoom = 64;

}  // namespace

EventQueue::EventQueue(Game& game, Screen& screen) : game_(game), screen_(screen) { waiting_.reserve(kInputRoom); }

void EventQueue::Arrive(Input input) {
  if (abandoned_) return;
  if (delivering_) {
    // What the screen makes of a window event delivered in its turn has that
    // turn, unless the event started a handler already: then it goes next.
    if (running_) {
      waiting_.insert(waiting_.begin() + static_cast<std::ptrdiff_t>(next_), input);
    } else {
      Handle(input);
    }
    return;
  }
  if (running_ || InputWaits()) {
    waiting_.push_back(input);
    return;
  }
  Handle(input);
  RunWhatWaits();
}

void EventQueue::StepDue() {
  if (!running_) return;
  running_.Resume();
  AfterStep();
  RunWhatWaits();
}

void EventQueue::TickDue() {
  if (abandoned_) return;
  game_.Timer1().FallDue();
  if (!running_ && !InputWaits()) RunWhatWaits();
}

void EventQueue::Abandon() {
  abandoned_ = true;
  running_ = Steps();
  waiting_.clear();
  next_ = 0;
  game_.Timer1().SetEnabled(false);
  screen_.CancelAlarm(Alarm::Step);
}

void EventQueue::Handle(Input input) {
  switch (input.kind) {
    case Input::Kind::WindowEvent:
      delivering_ = true;
      screen_.Deliver(input.ticket);
      delivering_ = false;
      return;
    case Input::Kind::Press: {
      const Component target = input.target;
      if (target == Component::NewGameButton()) {
        game_.SpeedButton1Click();
        screen_.PressHandled(target, std::nullopt);
        screen_.HandlerEnded();
        return;
      }
      if (target.kind() != Component::Kind::Marker) return;
      // As with the mouse, a hidden marker takes nothing.
      const std::optional<Refusal> refusal =
          screen_.IsVisible(target) ? MoveRefusal(game_.State(), target.column()) : Refusal::NotShown;
      screen_.PressHandled(target, refusal);
      if (refusal) return;
      Run(target.side() == Side::Player ? game_.PlayerColumnClick(target.column())
                                        : game_.ComputerColumnClick(target.column()));
      return;
    }
  }
}

void EventQueue::Run(Steps handler) {
  running_ = std::move(handler);
  running_.Start(screen_.Now());
  AfterStep();
}

// Either the handler waits for its next step, or it has ended and what it
// changed may reach the screen.
void EventQueue::AfterStep() {
  if (!running_.Done()) {
    screen_.SetAlarm(Alarm::Step, running_.NextDue());
    return;
  }
  running_ = Steps();
  screen_.HandlerEnded();
}

// Input first, in its order; then a held tick. Stops when a handler waits for
// its next step, or when nothing is left.
void EventQueue::RunWhatWaits() {
  while (!running_ && !abandoned_) {
    if (InputWaits()) {
      const Input input = waiting_[next_++];
      if (next_ == waiting_.size()) {
        waiting_.clear();
        next_ = 0;
      }
      Handle(input);
    } else if (game_.Timer1().Held()) {
      game_.Timer1().Run();
      Run(game_.Timer1Timer());
    } else {
      return;
    }
  }
}

}  // namespace zumeko
