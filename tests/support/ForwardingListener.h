#pragma once

#include <optional>

#include "ui/WindowListener.h"

namespace zumeko::testing {

// A listener that passes every notification of the window on to another, as
// it comes; a test's listener derives from it to watch some of them on the
// way. A notification the window gains cannot be left out here unnoticed:
// this class would not compile.
class ForwardingListener : public WindowListener {
 public:
  explicit ForwardingListener(WindowListener& next) : next_(next) {}
  ForwardingListener(const ForwardingListener&) = delete;
  ForwardingListener& operator=(const ForwardingListener&) = delete;

  void HandlerEnded() override { next_.HandlerEnded(); }
  void PressHandled(Component target, std::optional<Refusal> refusal) override { next_.PressHandled(target, refusal); }
  void CursorMoved() override { next_.CursorMoved(); }
  void BoardFocused() override { next_.BoardFocused(); }
  void HelpAsked() override { next_.HelpAsked(); }
  void SoundSwitched(SoundSetting now) override { next_.SoundSwitched(now); }

  WindowListener& Next() const { return next_; }

 protected:
  ~ForwardingListener() = default;

 private:
  WindowListener& next_;
};

}  // namespace zumeko::testing
