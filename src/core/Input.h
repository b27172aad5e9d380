#pragma once

#include <cstdint>
#include <variant>

#include "model/Component.h"
#include "model/Screen.h"

namespace zumeko {

// Something the user did, handled by the game in its turn: either a press,
// release or key from the window system, which the window holds under a
// ticket and resolves only when its turn comes (GameScreen::Deliver), or a
// press of a marker or of the new-game button, by a click, a key or a
// screen reader, which names its target already.
class Input {
 public:
  static constexpr Input WindowEvent(std::uint32_t ticket) { return Input(ticket); }
  static constexpr Input Press(Component target) { return Input(target); }

  // The pressed component; none for a window event, whose target is not
  // known until it is resolved.
  constexpr const Component* PressTarget() const { return std::get_if<Component>(&what_); }
  // The window event's ticket; only for a window event.
  constexpr std::uint32_t Ticket() const { return std::get<std::uint32_t>(what_); }

 private:
  explicit constexpr Input(std::uint32_t ticket) : what_(ticket) {}
  explicit constexpr Input(Component target) : what_(target) {}

  std::variant<std::uint32_t, Component> what_;
};

// The marker that a key for `column` presses: the red one while it is shown,
// otherwise the green one, which refuses the key if it is hidden too.
inline Component KeyTarget(const Screen& screen, int column) {
  const Component red = Component::Marker(Side::Player, column);
  return screen.IsVisible(red) ? red : Component::Marker(Side::Computer, column);
}

}  // namespace zumeko
