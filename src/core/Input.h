#pragma once

#include <cstdint>

#include "model/Component.h"

namespace zumeko {

// Something the user did, handled by the game in its turn.
struct Input {
  enum class Kind : std::uint8_t {
    // A press, release or key from the window system, which the screen holds
    // under a ticket and resolves when its turn comes (Screen::Deliver).
    WindowEvent,
    // A press of a marker or of the new-game button, by a click, a key or a
    // screen reader. A marker hidden by then takes nothing.
    Press,
  };

  static constexpr Input WindowEvent(std::uint32_t ticket) { return {Kind::WindowEvent, Component(), ticket}; }
  static constexpr Input Press(Component target) { return {Kind::Press, target, 0}; }

  Kind kind;
  Component target;      // of a press
  std::uint32_t ticket;  // of a window event
};

}  // namespace zumeko
