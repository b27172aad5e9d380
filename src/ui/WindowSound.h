#pragma once

#include "ui/WindowListener.h"

namespace zumeko {

// The game's sounds as the window drives them: they hear everything the
// window tells, before its listener does, so that a sound starts with the
// frame that shows what it tells; and the window's sound key switches them.
// What the key comes to (on, off, no device) they tell the window's listener
// themselves once they know it: a device may take a while to open, and the
// window never waits for it.
class WindowSound : public WindowListener {
 public:
  virtual void Switch() = 0;

 protected:
  WindowSound() = default;
  WindowSound(const WindowSound&) = default;
  WindowSound& operator=(const WindowSound&) = default;
  ~WindowSound() = default;
};

}  // namespace zumeko
