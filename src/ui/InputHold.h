#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPointingDevice>
#include <QWindow>
#include <cstdint>
#include <deque>
#include <memory>
#include <variant>

namespace zumeko {

class EventQueue;

// Takes the window system's input to the window (presses, releases and keys)
// before Qt resolves it to a widget, and hands each to the game's event queue
// as it arrives. When its turn comes, the queue asks for it back, and it goes
// to the window as if it had just arrived: a press reaches whatever is shown
// at its spot then, and a key the window as it is then. While the queue
// delivers it, the event passes this filter again, and is let through.
class InputHold final : public QObject {
 public:
  InputHold() = default;

  void Attach(EventQueue& events) { events_ = &events; }
  // The window's platform window, once it has one.
  void Watch(QWindow& window);

  // Sends the held event of `ticket` to the window. Tickets come back in the
  // order they were given; once the window is gone, they are dropped.
  void Deliver(std::uint32_t ticket);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An event kept for its turn. A key is kept as Qt's own copy of it. A
  // mouse event is kept as its values, taken at once: Qt's mouse events share
  // their point with the pointer's live state, which the next input moves, so
  // a copy would reach the window where the pointer is by its turn.
  struct Held {
    struct Mouse {
      QEvent::Type type;
      QPointF position;
      QPointF scene_position;
      QPointF global_position;
      Qt::MouseButton button;
      Qt::MouseButtons buttons;
      Qt::KeyboardModifiers modifiers;
      quint64 timestamp;
      const QPointingDevice* device;
      // Qt passes the press of a double-click's second click on to no
      // widget, only the double-click that follows it.
      bool passed_on;
    };
    using Key = std::unique_ptr<QEvent>;

    std::uint32_t ticket;
    std::variant<Key, Mouse> event;

    static Held Of(std::uint32_t ticket, const QEvent& event);
    // The event for the window, in its turn; none for what Qt passes on to
    // no widget.
    std::unique_ptr<QEvent> Remake() const;
  };

  EventQueue* events_ = nullptr;
  QPointer<QWindow> window_;
  std::deque<Held> held_;
  std::uint32_t next_ticket_ = 0;
};

}  // namespace zumeko
