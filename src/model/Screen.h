#pragma once

#include <string_view>

#include "model/Component.h"

namespace zumeko {

// The window's components as the game logic drives them: shown or hidden,
// repainted, captioned. The referee needs no more of the window; the core
// asks more of it (GameScreen). The Qt window implements it, tests a
// recorder on a virtual clock.
class Screen {
 public:
  virtual ~Screen() = default;

  // A handler's changes reach the screen only at a Refresh, or once the
  // handler has ended; while it waits between two steps, nothing it changed
  // is painted.
  virtual void SetVisible(Component component, bool visible) = 0;
  // Whether the component is set to be shown, whether or not it is painted yet.
  virtual bool IsVisible(Component component) const = 0;
  // Paints a shown component at once, together with every other area of the
  // window waiting to be repainted (such as the place of a picture just
  // hidden). Does nothing on a hidden component.
  virtual void Refresh(Component component) = 0;
  virtual void SetCaption(Component label, std::string_view text) = 0;

 protected:
  Screen() = default;
  Screen(const Screen&) = default;
  Screen& operator=(const Screen&) = default;
};

}  // namespace zumeko
