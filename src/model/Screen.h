#pragma once

#include <chrono>
#include <string_view>

#include "model/Component.h"

namespace zumeko {

// Everything the game logic asks of the window. The real window implements it
// with Qt; tests implement it with a recorder on a virtual clock.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual void SetVisible(Component component, bool visible) = 0;
  // Whether the component is set to be shown, whether or not it is painted yet.
  virtual bool IsVisible(Component component) const = 0;

  // Paints a shown component at once, inside the running handler, together
  // with every other area of the window waiting to be repainted (such as the
  // place of a picture just hidden). Does nothing on a hidden component.
  virtual void Refresh(Component component) = 0;

  virtual void SetCaption(Component label, std::string_view text) = 0;

  // Stopping and starting the game timer begins a fresh period.
  virtual void SetTimerEnabled(bool enabled) = 0;

  // Blocks without handling any event. Consecutive waits within one handler
  // keep a schedule: each ends a fixed time after the previous one was due.
  virtual void Sleep(std::chrono::milliseconds duration) = 0;

 protected:
  Screen() = default;
  Screen(const Screen&) = default;
  Screen& operator=(const Screen&) = default;
};

}  // namespace zumeko
