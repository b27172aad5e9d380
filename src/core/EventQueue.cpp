#include "core/EventQueue.h"

#include <cassert>
#include <utility>

#include "core/MoveRefusal.h"

namespace zumeko {
namespace {

// More than a user can give during one move, keys held down included.
constexpr std::size_t kInputRoom = 64;

}  // namespace

EventQueue::EventQueue(Game& game, GameScreen& screen) : game_(game), screen_(screen) { waiting_.reserve(kInputRoom); }

void EventQueue::Arrive(Input input) {
  if (abandoned_) return;
  if (delivery_.underway) {
    // The press that a delivered window event makes has that event's turn.
    ++delivery_.presses;
    assert(delivery_.presses == 1 && "one delivered window event makes at most one press");
    if (running_) {
      // Only if that rule is broken: the extra press goes next, not lost.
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
  game_.Timer().FallDue();
  if (!running_ && !InputWaits()) RunWhatWaits();
}

void EventQueue::Abandon() {
  abandoned_ = true;
  running_ = Steps();
  waiting_.clear();
  next_ = 0;
  game_.Timer().SetEnabled(false);
  screen_.CancelAlarm(Alarm::Step);
}

void EventQueue::Handle(Input input) {
  if (const Component* target = input.PressTarget()) {
    Press(*target);
  } else if (const int* column = input.PressedColumn()) {
    Press(KeyTarget(screen_, *column));
  } else {
    Deliver(input.Ticket());
  }
}

void EventQueue::Deliver(std::uint32_t ticket) {
  assert(!running_ && !delivery_.underway && "a window event is delivered only in its turn");
  delivery_ = {true, 0};
  struct EndOfDelivery {
    Delivery& delivery;
    ~EndOfDelivery() { delivery = {}; }
  } const end_of_delivery{delivery_};
  screen_.Deliver(ticket);
}

// A press of a marker or of the new-game button starts its handler, unless
// it is refused; as with the mouse, a hidden marker takes nothing.
void EventQueue::Press(Component target) {
  std::optional<Refusal> refusal;
  switch (target.kind()) {
    case Component::Kind::Marker:
      refusal = screen_.IsVisible(target) ? MoveRefusal(game_.State(), target.column()) : Refusal::NotShown;
      break;
    case Component::Kind::NewGameButton:
      break;
    default:
      return;  // nothing else takes a press
  }
  screen_.PressHandled(target, refusal);
  if (refusal) return;
  if (target.kind() == Component::Kind::NewGameButton) {
    StartHandler(game_.NewGame());
  } else if (target.side() == Side::Player) {
    StartHandler(game_.PlayerColumnClick(target.column()));
  } else {
    StartHandler(game_.ComputerColumnClick(target.column()));
  }
}

void EventQueue::StartHandler(Steps handler) {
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
    } else if (game_.Timer().Held()) {
      game_.Timer().TakeHeldTick();
      StartHandler(game_.Tick());
    } else {
      return;
    }
  }
}

}  // namespace zumeko
