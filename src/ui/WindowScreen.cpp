#include "ui/WindowScreen.h"

#include <QLabel>
#include <algorithm>

#include "artwork/Layout.h"
#include "core/EventQueue.h"
#include "ui/Utf8.h"

namespace zumeko {
namespace {

// Whom a window tells that nobody listens to, and the sounds of a window
// that has none.
class Nobody final : public WindowSound {
 public:
  void HandlerEnded() override {}
  void PressHandled(Component /*target*/, std::optional<Refusal> /*refusal*/) override {}
  void CursorMoved() override {}
  void BoardFocused() override {}
  void HelpAsked() override {}
  void SoundSwitched(SoundSetting /*now*/) override {}
  void Switch() override {}
} nobody;

}  // namespace

WindowScreen::WindowScreen(QWidget& window) : tick_timer_(&window), step_timer_(&window) {
  told_.sound = &nobody;
  told_.listener = &nobody;
  // Found by their names, as the components are.
  tick_timer_.setObjectName(QString::fromLatin1(kGameTimerName));
  step_timer_.setObjectName(QString::fromLatin1(kStepTimerName));
  for (QTimer* timer : {&tick_timer_, &step_timer_}) {
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
  }
}

std::optional<Component> WindowScreen::ComponentOf(const QObject* object) const {
  for (const Component component : kAllComponents) {
    if (WidgetOf(component) == object) return component;
  }
  return std::nullopt;
}

void WindowScreen::StopListening() { told_.listener = &nobody; }

void WindowScreen::SwitchSound() {
  if (told_.sound == &nobody) {
    told_.listener->SoundSwitched(SoundSetting::NoDevice);
  } else {
    told_.sound->Switch();
  }
}

void WindowScreen::Told::HandlerEnded() {
  sound->HandlerEnded();
  listener->HandlerEnded();
}

void WindowScreen::Told::PressHandled(Component target, std::optional<Refusal> refusal) {
  sound->PressHandled(target, refusal);
  listener->PressHandled(target, refusal);
}

void WindowScreen::Told::CursorMoved() {
  sound->CursorMoved();
  listener->CursorMoved();
}

void WindowScreen::Told::BoardFocused() {
  sound->BoardFocused();
  listener->BoardFocused();
}

void WindowScreen::Told::HelpAsked() {
  sound->HelpAsked();
  listener->HelpAsked();
}

void WindowScreen::Told::SoundSwitched(SoundSetting now) {
  sound->SoundSwitched(now);
  listener->SoundSwitched(now);
}

void WindowScreen::Attach(EventQueue& events) {
  input_.Attach(events);
  QObject::connect(&tick_timer_, &QTimer::timeout, &tick_timer_, [&events] { events.TickDue(); });
  QObject::connect(&step_timer_, &QTimer::timeout, &step_timer_, [&events] { events.StepDue(); });
}

// Qt paints a hidden widget's place away as soon as it returns to its event
// loop, which it does between the steps of a move. So a change waits here
// until the game asks for a repaint, or its handler has ended: a disc that
// leaves a row is painted away together with the next row's disc.
void WindowScreen::SetVisible(Component component, bool visible) {
  Change& change = changes_[Slot(component)];
  if (change == Change::None) changed_[changed_count_++] = component;
  change = visible ? Change::Show : Change::Hide;
}

bool WindowScreen::IsVisible(Component component) const {
  const Change change = changes_[Slot(component)];
  return change == Change::None ? !WidgetOf(component)->isHidden() : change == Change::Show;
}

void WindowScreen::ApplyChanges() {
  for (std::size_t index = 0; index < changed_count_; ++index) {
    const Component component = changed_[index];
    Change& change = changes_[Slot(component)];
    WidgetOf(component)->setVisible(change == Change::Show);
    change = Change::None;
  }
  changed_count_ = 0;
}

void WindowScreen::Refresh(Component component) {
  if (!IsVisible(component)) return;
  ApplyChanges();
  // repaint() paints synchronously and, through the window's repaint manager,
  // flushes every other dirty area with it.
  WidgetOf(component)->repaint();
}

void WindowScreen::HandlerEnded() {
  ApplyChanges();
  told_.HandlerEnded();
}

// A caption changes only when a game ends, in a tick that then makes no move,
// so it never stands on the screen between two steps.
void WindowScreen::SetCaption(Component label, std::string_view text) {
  auto* widget = static_cast<QLabel*>(WidgetOf(label));
  widget->setText(FromUtf8(text));
  // The label keeps its left edge and grows to the right with its text.
  const int start_width = PlacementOf(label).rect.width;
  widget->resize(std::max(start_width, widget->sizeHint().width()), widget->height());
}

void WindowScreen::PressHandled(Component target, std::optional<Refusal> refusal) {
  told_.PressHandled(target, refusal);
}

Moment WindowScreen::Now() const {
  return std::chrono::duration_cast<Moment>(std::chrono::steady_clock::now() - epoch_);
}

void WindowScreen::SetAlarm(Alarm alarm, Moment due) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(epoch_ + due - std::chrono::steady_clock::now());
  TimerOf(alarm).start(std::max(left, std::chrono::milliseconds(0)));
}

void WindowScreen::CancelAlarm(Alarm alarm) { TimerOf(alarm).stop(); }

}  // namespace zumeko
