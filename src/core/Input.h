#pragma once

#include <cstdint>
#include <variant>

#include "model/Component.h"
#include "model/Screen.h"

namespace zumeko {

// Something the user did, handled by the game in its turn: a press, release
// or key from the window system, which the window holds under a ticket and
// resolves only when its turn comes (GameScreen::Deliver); a press of a
// marker or of the new-game button, by a click, a key or a screen reader,
// which names its target already; or a screen reader's press of a column,
// which presses the marker shown over it when its turn comes, as a click on
// the markers' spot would.
class Input {
 public:
  static constexpr Input WindowEvent(std::uint32_t ticket) { return Input(ticket); }
  static constexpr Input Press(Component target) { return Input(target); }
  static constexpr Input PressColumn(int column) { return Input(ColumnPress{column}); }

  // The pressed component, if it is known before its turn.
  constexpr const Component* PressTarget() const { return std::get_if<Component>(&what_); }
  // The pressed column, for a press of a column.
  constexpr const int* PressedColumn() const {
    const auto* press = std::get_if<ColumnPress>(&what_);
    return press == nullptr ? nullptr : &press->column;
  }
  // The window event's ticket; only for a window event.
  constexpr std::uint32_t Ticket() const { return std::get<std::uint32_t>(what_); }

 private:
  struct ColumnPress {
    int column;
  };

  explicit constexpr Input(std::uint32_t ticket) : what_(ticket) {}
  explicit constexpr Input(Component target) : what_(target) {}
  explicit constexpr Input(ColumnPress press) : what_(press) {}

  std::variant<std::uint32_t, Component, ColumnPress> what_;
};

// The marker that a key or a press for `column` presses: the red one while it
// is shown, otherwise the green one, which refuses the press if it is hidden
// too. Both are never shown at once, so that this is the marker a click on
// their spot reaches.
inline Component KeyTarget(const Screen& screen, int column) {
  const Component red = Component::Marker(Side::Player, column);
  return screen.IsVisible(red) ? red : Component::Marker(Side::Computer, column);
}

}  // namespace zumeko
