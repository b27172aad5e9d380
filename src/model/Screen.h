#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Component.h"

namespace zumeko {

// A moment on the screen's clock, counted from when the clock began.
using Moment = std::chrono::milliseconds;

// What the game's clock can wake it for: the next step of the running handler,
// or the game timer's tick.
enum class Alarm : std::uint8_t { Step, Tick };

// Why a press made no move: the marker was hidden by its turn, its column is
// full, or the game is over.
enum class Refusal : std::uint8_t { NotShown, ColumnFull, GameOver };

// Everything the game logic asks of the window. The real window implements it
// with Qt; tests implement it with a recorder on a virtual clock.
class Screen {
 public:
  virtual ~Screen() = default;

  // The components. A handler's changes reach the screen only at a Refresh,
  // or once the handler has ended; while it waits between two steps, nothing
  // it changed is painted.
  virtual void SetVisible(Component component, bool visible) = 0;
  // Whether the component is set to be shown, whether or not it is painted yet.
  virtual bool IsVisible(Component component) const = 0;
  // Paints a shown component at once, together with every other area of the
  // window waiting to be repainted (such as the place of a picture just
  // hidden). Does nothing on a hidden component.
  virtual void Refresh(Component component) = 0;
  virtual void SetCaption(Component label, std::string_view text) = 0;
  // The running handler has ended: what it changed may now reach the screen.
  virtual void HandlerEnded() = 0;

  // The clock. An alarm calls the game back once, at its moment or as soon
  // after it as the window can; setting it again replaces the earlier moment.
  virtual Moment Now() const = 0;
  virtual void SetAlarm(Alarm alarm, Moment due) = 0;
  virtual void CancelAlarm(Alarm alarm) = 0;

  // The window system's input (a press, a release, a key) is held by the
  // screen, which hands the game a ticket for it (Input::WindowEvent). In its
  // turn, at once when nothing runs or waits, the game asks for it: the
  // screen then resolves it against what is shown now, as if it had just
  // arrived, and reports what it makes of it as new input.
  virtual void Deliver(std::uint32_t ticket) = 0;
  // A press of a marker or of the new-game button has had its turn: it was
  // taken (its handler runs next), or refused.
  virtual void PressHandled(Component target, std::optional<Refusal> refusal) = 0;

 protected:
  Screen() = default;
  Screen(const Screen&) = default;
  Screen& operator=(const Screen&) = default;
};

}  // namespace zumeko
