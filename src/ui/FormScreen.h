#pragma once

#include <QWidget>
#include <array>
#include <chrono>

#include "model/Screen.h"
#include "ui/GameTimer.h"

namespace zumeko {

// The game's view of the Qt window: the components by name, the game timer,
// and a real blocking wait.
class FormScreen final : public Screen {
 public:
  explicit FormScreen(GameTimer& timer) : timer_(timer) {}

  void Adopt(Component component, QWidget* widget) { widgets_[Slot(component)] = widget; }
  QWidget* WidgetOf(Component component) const { return widgets_[Slot(component)]; }

  // Called as each event's handler begins: its waits are scheduled from here.
  void StartSchedule() { due_ = std::chrono::steady_clock::now(); }

  void SetVisible(Component component, bool visible) override;
  bool IsVisible(Component component) const override;
  void Refresh(Component component) override;
  void SetCaption(Component label, std::string_view text) override;
  void SetTimerEnabled(bool enabled) override;
  void Sleep(std::chrono::milliseconds duration) override;

 private:
  static std::size_t Slot(Component component) { return static_cast<std::size_t>(component.Index()); }

  GameTimer& timer_;
  std::array<QWidget*, kComponentCount> widgets_{};
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace zumeko
