#include "support/RecordingScreen.h"

#include "artwork/Layout.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zumeko::testing {
namespace {

// A broken promise of the game to its screen ends the test program, with
// optimised builds too.
void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "RecordingScreen: %s\n", promise);
  std::abort();
}

// The moment an alarm the game promised to set is due.
Moment RequireDue(const std::optional<Moment>& due, const char* promise) {
  Require(due.has_value(), promise);
  return due.value_or(Moment{});
}

}  // namespace

RecordingScreen::RecordingScreen() {
  for (const Component component : kAllComponents) {
    visible_[static_cast<std::size_t>(component.Index())] = ShownAtStart(component);
  }
  for (const Side side : kSides) captions_[static_cast<std::size_t>(Component::ScoreLabel(side).Index())] = "0";
}

void RecordingScreen::SetVisible(Component component, bool visible) {
  bool& shown = visible_[static_cast<std::size_t>(component.Index())];
  if (visible && !shown && logging_) {
    if (component.kind() == Component::Kind::Disc && component.row() == 1) {
      history_.push_back((component.side() == Side::Player ? "r" : "g") + std::to_string(component.column()));
    } else if (component.kind() == Component::Kind::Banner) {
      history_.emplace_back(component.side() == Side::Player ? "JIJ WINT" : "IK WIN");
    }
  }
  shown = visible;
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

void RecordingScreen::SetAlarm(Alarm alarm, Moment due) {
  alarms_[Slot(alarm)] = due;
  if (alarm == Alarm::Tick && std::exchange(timer_stopped_, false)) Record("start", kGameTimerName);
}

void RecordingScreen::CancelAlarm(Alarm alarm) {
  alarms_[Slot(alarm)] = std::nullopt;
  if (alarm != Alarm::Tick) return;
  timer_stopped_ = true;
  Record("stop", kGameTimerName);
}

void RecordingScreen::PressHandled(Component target, std::optional<Refusal> refusal) {
  if (target == Component::NewGameButton() && logging_) history_.emplace_back("Opnieuw");
  if (!refusal) return;
  constexpr std::string_view kWhy[] = {"hidden", "full", "over"};
  Record("refused", target.ObjectName(), kWhy[static_cast<std::size_t>(*refusal)]);
}

void RecordingScreen::Deliver(std::uint32_t ticket) {
  Require(!held_.empty() && held_.front().first == ticket, "held input is delivered in its order");
  const UserInput input = held_.front().second;
  held_.pop_front();
  Resolve(input);
}

// As the window resolves input, by the window's own rules: a click goes to
// what is shown at its spot then, a key to the marker its rule names.
void RecordingScreen::Resolve(UserInput input) {
  switch (input.kind) {
    case UserInput::Kind::Click: {
      const Rect spot = PlacementOf(input.Spot()).rect;
      const std::optional<Component> reached =
          ComponentAt(spot.left + spot.width / 2, spot.top + spot.height / 2,
                      [this](Component component) { return IsVisible(component); });
      if (reached && (reached->kind() == Component::Kind::Marker || *reached == Component::NewGameButton())) {
        events_->Arrive(Input::Press(*reached));
      }
      return;
    }
    case UserInput::Kind::Key:
      events_->Arrive(Input::Press(KeyTarget(*this, input.Column())));
      return;
    case UserInput::Kind::NewGameKey:
      events_->Arrive(Input::Press(Component::NewGameButton()));
      return;
    case UserInput::Kind::DoubleClick:
      return;
    case UserInput::Kind::ReaderPress:
      events_->Arrive(Input::PressColumn(input.Column()));
      return;
  }
}

void RecordingScreen::FinishHandler() {
  while (events_->HandlerRunning()) {
    AdvanceTo(RequireDue(std::exchange(alarms_[Slot(Alarm::Step)], std::nullopt),
                         "a running handler waits for its next step"));
    events_->StepDue();
  }
}

void RecordingScreen::RunNextTick() {
  FinishHandler();
  AdvanceTo(RequireDue(std::exchange(alarms_[Slot(Alarm::Tick)], std::nullopt), "the game timer runs"));
  events_->TickDue();
  FinishHandler();
}

void RecordingScreen::Schedule(Moment at, UserInput input) {
  const auto later = std::ranges::upper_bound(scheduled_, at, {}, [](const auto& entry) { return entry.first; });
  scheduled_.insert(later, {at, input});
}

void RecordingScreen::RunUntil(Moment time, const std::function<void(bool running)>& after) {
  while (true) {
    const std::optional<Moment> step = alarms_[Slot(Alarm::Step)];
    const std::optional<Moment> tick = alarms_[Slot(Alarm::Tick)];
    const std::optional<Moment> input =
        scheduled_.empty() ? std::nullopt : std::optional<Moment>(scheduled_.front().first);
    std::optional<Moment> next;
    for (const std::optional<Moment>& due : {step, tick, input}) {
      if (due && *due <= time && (!next || *due < *next)) next = due;
    }
    if (!next) break;
    AdvanceTo(*next);
    if (step == next) {
      alarms_[Slot(Alarm::Step)] = std::nullopt;
      events_->StepDue();
    } else if (tick == next) {
      alarms_[Slot(Alarm::Tick)] = std::nullopt;
      events_->TickDue();
    } else {
      const UserInput arrived = scheduled_.front().second;
      scheduled_.erase(scheduled_.begin());
      if (arrived.kind == UserInput::Kind::ReaderPress) {
        Resolve(arrived);
      } else {
        const std::uint32_t ticket = next_ticket_++;
        held_.emplace_back(ticket, arrived);
        events_->Arrive(Input::WindowEvent(ticket));
      }
    }
    if (after) after(events_->HandlerRunning());
  }
  AdvanceTo(time);
}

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
