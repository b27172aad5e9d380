#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

namespace zumeko {

class EventQueue;

// Takes the window system's input to the window (presses, releases and keys)
// before Qt resolves it to a widget, and hands each to the game's event queue
// as it arrives. When its turn comes, the queue asks for it back, and it goes
// to the window as if it had just arrived: a press reaches whatever is shown
// at its spot then, and a key the window as it is then.
class InputHold final : public QObject {
 public:
  InputHold() = default;

  void Attach(EventQueue& events) { events_ = &events; }
  // The window's platform window, once it has one.
  void Watch(QWindow& window);

  void Deliver(std::uint32_t ticket);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EventQueue* events_ = nullptr;
  QPointer<QWindow> window_;
  std::deque<std::pair<std::uint32_t, std::unique_ptr<QEvent>>> held_;
  std::uint32_t next_ticket_ = 0;
  bool delivering_ = false;
};

}  // namespace zumeko
