#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "model/Screen.h"

namespace zumeko::testing {

// A screen on a virtual clock: waits only move the clock, and every call the
// game makes is recorded with the time it was made. Visibility starts as the
// window has it when it opens (ShownAtStart).
class RecordingScreen final : public Screen {
 public:
  RecordingScreen();

  void SetVisible(Component component, bool visible) override;
  bool IsVisible(Component component) const override;
  void Refresh(Component component) override;
  void SetCaption(Component label, std::string_view text) override;
  void SetTimerEnabled(bool enabled) override;
  void Sleep(std::chrono::milliseconds duration) override;

  std::chrono::milliseconds Now() const { return now_; }
  // Moves the clock on to `time`, if it is later, as the idle event loop does.
  void AdvanceTo(std::chrono::milliseconds time) { now_ = std::max(now_, time); }

  // The game timer, a precise 500 ms timer that runs from start-up. A tick
  // that falls due while a handler runs comes once it has returned; ticks
  // missed meanwhile are not made up.
  bool TimerEnabled() const { return timer_enabled_; }
  std::chrono::milliseconds NextTickDue() const { return next_tick_; }
  // Lets the idle event loop run to the next tick, and handles it.
  void RunNextTick(Game& game);

  const std::string& Caption(Component label) const;

  // The calls since the last Clear, one line each: "<ms> <what> <name>",
  // for example "50 show r41", "200 refresh r42", "0 caption Label4 1".
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // Turns recording off (and on), for runs too long to keep every call.
  void SetLogging(bool on) { logging_ = on; }

 private:
  void Record(std::string_view what, std::string_view name, std::string_view detail = {});

  std::array<bool, kComponentCount> visible_{};
  std::array<std::string, kComponentCount> captions_{};
  bool timer_enabled_ = true;
  std::chrono::milliseconds now_{0};
  std::chrono::milliseconds next_tick_;
  bool logging_ = true;
  std::vector<std::string> log_;
};

}  // namespace zumeko::testing
