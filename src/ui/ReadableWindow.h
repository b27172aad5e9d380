#pragma once

#include <QObject>
#include <QWidget>
#include <optional>

#include "model/Component.h"
#include "model/GameState.h"
#include "ui/WindowListener.h"

namespace zumeko {

// What a screen reader's bridge needs of the game's window: which component
// a widget is, the widget of a component, the game's state, the column the
// keyboard's cursor stands over, presses made as clicks would make them, and
// a listener to tell what happens. The window implements it, so that the
// bridge needs to know nothing else of it.
class ReadableWindow {
 public:
  virtual std::optional<Component> ComponentOf(const QObject* object) const = 0;
  virtual QWidget* WidgetOf(Component component) const = 0;
  virtual const GameState& State() const = 0;
  virtual int CursorColumn() const = 0;
  // A press of the column's markers' spot, or of the new-game button, which
  // joins the game's queue at once and is handled in its turn: the column's
  // on whichever marker is shown over it then.
  virtual void PressColumn(int column) = 0;
  virtual void PressNewGame() = 0;
  // Who hears what the window tells from now on; the window does not own it.
  virtual void Listen(WindowListener& listener) = 0;
  // Nobody hears it any more.
  virtual void StopListening() = 0;

 protected:
  ReadableWindow() = default;
  ReadableWindow(const ReadableWindow&) = default;
  ReadableWindow& operator=(const ReadableWindow&) = default;
  ~ReadableWindow() = default;
};

}  // namespace zumeko
