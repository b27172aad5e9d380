#include "support/RecordingScreen.h"

#include "core/Timing.h"

namespace zumeko::testing {

RecordingScreen::RecordingScreen() : next_tick_(kTickInterval) {
  for (const Component component : kAllComponents) {
    visible_[static_cast<std::size_t>(component.Index())] = ShownAtStart(component);
  }
  for (const Side side : kSides) captions_[static_cast<std::size_t>(Component::ScoreLabel(side).Index())] = "0";
}

void RecordingScreen::SetVisible(Component component, bool visible) {
  visible_[static_cast<std::size_t>(component.Index())] = visible;
  Record(visible ? "show" : "hide", component.ObjectName());
}

bool RecordingScreen::IsVisible(Component component) const {
  return visible_[static_cast<std::size_t>(component.Index())];
}

void RecordingScreen::Refresh(Component component) { Record("refresh", component.ObjectName()); }

void RecordingScreen::SetCaption(Component label, std::string_view text) {
  captions_[static_cast<std::size_t>(label.Index())] = text;
  Record("caption", label.ObjectName(), text);
}

const std::string& RecordingScreen::Caption(Component label) const {
  return captions_[static_cast<std::size_t>(label.Index())];
}

void RecordingScreen::SetTimerEnabled(bool enabled) {
  timer_enabled_ = enabled;
  if (enabled) next_tick_ = now_ + kTickInterval;
  Record(enabled ? "start" : "stop", kGameTimerName);
}

void RecordingScreen::RunNextTick(Game& game) {
  AdvanceTo(next_tick_);
  next_tick_ += kTickInterval;
  if (next_tick_ < now_) next_tick_ = now_ + kTickInterval;
  game.Timer1Timer();
}

void RecordingScreen::Sleep(std::chrono::milliseconds duration) { now_ += duration; }

void RecordingScreen::Record(std::string_view what, std::string_view name, std::string_view detail) {
  if (!logging_) return;
  std::string line = std::to_string(now_.count());
  line += ' ';
  line += what;
  line += ' ';
  line += name;
  if (!detail.empty()) {
    line += ' ';
    line += detail;
  }
  log_.push_back(std::move(line));
}

}  // namespace zumeko::testing
