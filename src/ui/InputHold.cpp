#include "ui/InputHold.h"

#include <QCoreApplication>
#include <QEvent>

#include "core/EventQueue.h"

namespace zumeko {
namespace {

// What the game's order applies to. Moves of the mouse are not held: they
// only light up what is under it.
bool IsHeld(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

void InputHold::Watch(QWindow& window) {
  if (window_ == &window) return;
  window_ = &window;
  window.installEventFilter(this);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || delivering_ || events_ == nullptr || !IsHeld(event->type())) return false;
  const std::uint32_t ticket = next_ticket_++;
  // A copy keeps everything Qt knows of the event, such as the press that
  // began a double-click, which Qt then does not pass on as a press.
  held_.emplace_back(ticket, event->clone());
  events_->Arrive(Input::WindowEvent(ticket));
  return true;
}

void InputHold::Deliver(std::uint32_t ticket) {
  if (held_.empty() || held_.front().first != ticket || window_ == nullptr) return;
  const std::unique_ptr<QEvent> event = std::move(held_.front().second);
  held_.pop_front();
  delivering_ = true;
  QCoreApplication::sendEvent(window_, event.get());
  delivering_ = false;
}

}  // namespace zumeko
