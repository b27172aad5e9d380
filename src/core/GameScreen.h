#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "model/Refusal.h"
#include "model/Screen.h"

namespace zumeko {

// A moment on the screen's clock, counted from when the clock began.
using Moment = std::chrono::milliseconds;

// What the game's clock can wake it for: the next step of the running handler,
// or the game timer's tick.
enum class Alarm : std::uint8_t { Step, Tick };

// The window as the game's core drives it: its components, its clock, and
// the window system's input, which it holds for the game's event queue.
class GameScreen : public Screen {
 public:
  // The running handler has ended: what it changed may now reach the screen.
  virtual void HandlerEnded() = 0;

  // The clock. An alarm calls the game back once, at its moment or as soon
  // after it as the window can; setting it again replaces the earlier moment.
  virtual Moment Now() const = 0;
  virtual void SetAlarm(Alarm alarm, Moment due) = 0;
  virtual void CancelAlarm(Alarm alarm) = 0;

  // The window system's input (a press, a release, a key) is held by the
  // window, which hands the game a ticket for each, in the order they come
  // (Input::WindowEvent). In its turn the game asks for it back, ticket by
  // ticket in that order: the window then resolves it against what is shown
  // now, as if it had just arrived, and reports what it makes of it, at most
  // one press, as new input (EventQueue::Arrive) before Deliver returns.
  virtual void Deliver(std::uint32_t ticket) = 0;
  // A press of a marker or of the new-game button has had its turn: it was
  // taken (its handler runs next), or refused.
  virtual void PressHandled(Component target, std::optional<Refusal> refusal) = 0;

 protected:
  GameScreen() = default;
  GameScreen(const GameScreen&) = default;
  GameScreen& operator=(const GameScreen&) = default;
};

}  // namespace zumeko
