#pragma once

#include <optional>

#include "model/Component.h"
#include "model/Refusal.h"
#include "model/SoundSetting.h"

namespace zumeko {

// What the window tells whoever listens to it (a screen reader's bridge): a
// handler has ended, a press has had its turn, the keyboard's cursor has
// moved, the board has got the keyboard, the user asked for help, the sound
// key has been answered. A window nobody listens to tells nobody. Every
// listener hears every notification: none is left out by default.
class WindowListener {
 public:
  // The running handler has ended; what it changed is on the screen.
  virtual void HandlerEnded() = 0;
  // A press of a marker or of the new-game button has had its turn: its
  // handler runs next, or it was refused.
  virtual void PressHandled(Component target, std::optional<Refusal> refusal) = 0;
  // The column cursor has moved to another column.
  virtual void CursorMoved() = 0;
  // The board has the keyboard: at the start, when the window becomes
  // active again, or when Tab brings it back.
  virtual void BoardFocused() = 0;
  // F1: which keys do what.
  virtual void HelpAsked() = 0;
  // What the sound key came to: the sound is on, off, or has no device.
  virtual void SoundSwitched(SoundSetting now) = 0;

 protected:
  WindowListener() = default;
  WindowListener(const WindowListener&) = default;
  WindowListener& operator=(const WindowListener&) = default;
  ~WindowListener() = default;
};

}  // namespace zumeko
