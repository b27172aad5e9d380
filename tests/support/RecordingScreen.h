#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/EventQueue.h"
#include "core/GameScreen.h"

namespace zumeko::testing {

// What a user does, as the window system reports it, or a screen reader.
struct UserInput {
  enum class Kind : std::uint8_t {
    Click,        // a press and release in the middle of its spot, reaching what is shown there in its turn
    DoubleClick,  // the second click of a double-click there, which clicks nothing
    Key,          // the digit of a column, which acts on the marker shown over it
    NewGameKey,   // Ctrl+N
    ReaderPress,  // a screen reader's press of a column, which the window system does not hold
  };

  static UserInput Click(Component spot) { return {Kind::Click, spot}; }
  static UserInput DoubleClick(Component spot) { return {Kind::DoubleClick, spot}; }
  static UserInput Key(int column) { return {Kind::Key, column}; }
  static UserInput NewGameKey() { return {Kind::NewGameKey, std::monostate{}}; }
  static UserInput ReaderPress(int column) { return {Kind::ReaderPress, column}; }

  // Where a click lands.
  Component Spot() const { return std::get<Component>(what); }
  // The column of a key, or of a reader's press.
  int Column() const { return std::get<int>(what); }

  Kind kind;
  std::variant<std::monostate, Component, int> what;
};

// The window on a virtual clock, with its event loop: waits only move the
// clock, every call the game makes is recorded with the time it was made,
// and input is held and resolved as the real window holds and resolves it.
// Visibility starts as the window has it when it opens (ShownAtStart).
class RecordingScreen final : public GameScreen {
 public:
  RecordingScreen();

  // Where the alarms and the input go.
  void Attach(EventQueue& events) { events_ = &events; }

  void SetVisible(Component component, bool visible) override;
  bool IsVisible(Component component) const override;
  void Refresh(Component component) override;
  void SetCaption(Component label, std::string_view text) override;
  void HandlerEnded() override {}
  Moment Now() const override { return now_; }
  void SetAlarm(Alarm alarm, Moment due) override;
  void CancelAlarm(Alarm alarm) override;
  void Deliver(std::uint32_t ticket) override;
  void PressHandled(Component target, std::optional<Refusal> refusal) override;

  // Moves the clock on to `time`, if it is later, as the idle event loop does.
  void AdvanceTo(Moment time) { now_ = std::max(now_, time); }
  std::optional<Moment> AlarmDue(Alarm alarm) const { return alarms_[Slot(alarm)]; }

  // The event loop. Runs the steps of the running handler to its end, as if
  // nothing else happened meanwhile: a tick that falls due comes after it.
  void FinishHandler();
  // Lets the loop run to the game timer's next tick, and handles it to its end.
  void RunNextTick();
  // Input that arrives at `at`, from the window system or a screen reader.
  void Schedule(Moment at, UserInput input);
  // Lets the loop run until `time`: alarms and scheduled input in the order
  // of their moments, alarms first at the same moment. After each, `after`
  // is told whether a handler is still running.
  void RunUntil(Moment time, const std::function<void(bool running)>& after = {});

  const std::string& Caption(Component label) const;

  // The calls since the last Clear, one line each: "<ms> <what> <name>",
  // for example "50 show r41", "200 refresh r42", "0 caption Label4 1";
  // "stop Timer1" and "start Timer1" when the game timer is stopped and
  // started again; "refused Image25 full" (or "over", "hidden") when a press
  // makes no move.
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // Turns recording and the history off (and on), for runs too long to keep
  // every call.
  void SetLogging(bool on) { logging_ = on; }

  // What happened, as a user sees it: "r4" when a red disc appears in row 1
  // of column 4 to fall, "g3" for a green one, "JIJ WINT" or "IK WIN" when a
  // banner shows, "Opnieuw" when a new game begins.
  const std::vector<std::string>& History() const { return history_; }

 private:
  static std::size_t Slot(Alarm alarm) { return alarm == Alarm::Tick ? 1 : 0; }
  void Record(std::string_view what, std::string_view name, std::string_view detail = {});
  void Resolve(UserInput input);

  EventQueue* events_ = nullptr;
  std::array<bool, kComponentCount> visible_{};
  std::array<std::string, kComponentCount> captions_{};
  Moment now_{0};
  std::array<std::optional<Moment>, 2> alarms_{};
  bool timer_stopped_ = false;
  std::vector<std::pair<Moment, UserInput>> scheduled_;  // by moment
  std::deque<std::pair<std::uint32_t, UserInput>> held_;
  std::uint32_t next_ticket_ = 0;
  bool logging_ = true;
  std::vector<std::string> log_;
  std::vector<std::string> history_;
};

}  // namespace zumeko::testing
