#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/GameScreen.h"
#include "ui/InputHold.h"
#include "ui/WindowListener.h"
#include "ui/WindowSound.h"

namespace zumeko {

class EventQueue;

// The object name of the alarm of a move's next step.
inline constexpr std::string_view kStepTimerName = "StepTimer";

// The game's view of the Qt window: the components by name, the game's clock
// with its two precise alarms (the game timer "Timer1" and the next step of a
// move), and the window system's input, held for the game's queue. What each
// turn did it tells the window's listener.
class WindowScreen final : public GameScreen {
 public:
  explicit WindowScreen(QWidget& window);

  void Adopt(Component component, QWidget* widget) { widgets_[Slot(component)] = widget; }
  QWidget* WidgetOf(Component component) const { return widgets_[Slot(component)]; }
  std::optional<Component> ComponentOf(const QObject* object) const;

  // Where the alarms and the held input go.
  void Attach(EventQueue& events);
  // Who hears what each turn did, and what the window tells besides.
  void Listen(WindowListener& listener) { told_.listener = &listener; }
  void StopListening();
  // The game's sounds, which hear it all first; none until given.
  void UseSound(WindowSound& sound) { told_.sound = &sound; }
  // Whom the window tells: its sounds, then its listener.
  WindowListener& Listener() { return told_; }
  // The sound key: the sounds answer it, or, with none, the listener hears
  // that there is no sound.
  void SwitchSound();
  // The window's own platform window, whose input is held.
  void HoldInputOf(QWindow& window) { input_.Watch(window); }

  void SetVisible(Component component, bool visible) override;
  bool IsVisible(Component component) const override;
  void Refresh(Component component) override;
  void SetCaption(Component label, std::string_view text) override;
  void HandlerEnded() override;
  Moment Now() const override;
  void SetAlarm(Alarm alarm, Moment due) override;
  void CancelAlarm(Alarm alarm) override;
  void Deliver(std::uint32_t ticket) override { input_.Deliver(ticket); }
  void PressHandled(Component target, std::optional<Refusal> refusal) override;

 private:
  enum class Change : std::uint8_t { None, Show, Hide };

  // Tells the sounds first, so that a sound starts with its frame and is not
  // held up by what a screen reader's bridge does.
  struct Told final : WindowListener {
    void HandlerEnded() override;
    void PressHandled(Component target, std::optional<Refusal> refusal) override;
    void CursorMoved() override;
    void BoardFocused() override;
    void HelpAsked() override;
    void SoundSwitched(SoundSetting now) override;

    WindowSound* sound = nullptr;
    WindowListener* listener = nullptr;
  };

  static std::size_t Slot(Component component) { return static_cast<std::size_t>(component.Index()); }
  QTimer& TimerOf(Alarm alarm) { return alarm == Alarm::Tick ? tick_timer_ : step_timer_; }
  // Puts the changes made since the last time on the widgets, in the order
  // they were made.
  void ApplyChanges();

  std::array<QWidget*, kComponentCount> widgets_{};
  std::array<Change, kComponentCount> changes_{};
  std::array<Component, kComponentCount> changed_{};
  std::size_t changed_count_ = 0;

  std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
  QTimer tick_timer_;
  QTimer step_timer_;
  InputHold input_;
  Told told_;
};

}  // namespace zumeko
