#include "ui/InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <cassert>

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

InputHold::Held InputHold::Held::Of(std::uint32_t ticket, const QEvent& event) {
  if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
    return {ticket, Key(event.clone())};
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  const bool second_press =
      mouse.type() == QEvent::MouseButtonPress && mouse.flags() & Qt::MouseEventCreatedDoubleClick;
  return {ticket, Mouse{mouse.type(), mouse.position(), mouse.scenePosition(), mouse.globalPosition(), mouse.button(),
                        mouse.buttons(), mouse.modifiers(), mouse.timestamp(), mouse.pointingDevice(), !second_press}};
}

std::unique_ptr<QEvent> InputHold::Held::Remake() const {
  if (const auto* key = std::get_if<Key>(&event)) return Key((*key)->clone());
  const auto& mouse = std::get<Mouse>(event);
  if (!mouse.passed_on) return nullptr;
  auto remade = std::make_unique<QMouseEvent>(mouse.type, mouse.position, mouse.scene_position, mouse.global_position,
                                              mouse.button, mouse.buttons, mouse.modifiers, mouse.device);
  remade->setTimestamp(mouse.timestamp);
  return remade;
}

void InputHold::Watch(QWindow& window) {
  if (window_ == &window) return;
  window_ = &window;
  window.installEventFilter(this);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || events_ == nullptr || events_->Delivering() || !IsHeld(event->type())) return false;
  const std::uint32_t ticket = next_ticket_++;
  held_.push_back(Held::Of(ticket, *event));
  events_->Arrive(Input::WindowEvent(ticket));
  return true;
}

void InputHold::Deliver(std::uint32_t ticket) {
  assert(!held_.empty() && held_.front().ticket == ticket && "held input is delivered in its order");
  // Were a ticket ever lost, the events held before the one asked for would
  // never be asked for: they go, rather than hold up all later input.
  while (!held_.empty() && held_.front().ticket != ticket) held_.pop_front();
  if (held_.empty()) return;
  const std::unique_ptr<QEvent> event = held_.front().Remake();
  held_.pop_front();
  if (event != nullptr && window_ != nullptr) QCoreApplication::sendEvent(window_, event.get());
}

}  // namespace zumeko
