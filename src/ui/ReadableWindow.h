#pragma once

#include <QObject>
#include <QWidget>
#include <optional>

#include "model/Component.h"
#include "model/GameState.h"

namespace zumeko {

// What the accessibility layer reads of the game's window: which component
// a widget is, the widget of a component, and the game's state. The window
// implements it, so that the readers' interfaces need to know nothing else of
// it.
class ReadableWindow {
 public:
  virtual std::optional<Component> ComponentOf(const QObject* object) const = 0;
  virtual QWidget* WidgetOf(Component component) const = 0;
  virtual const GameState& State() const = 0;

 protected:
  ReadableWindow() = default;
  ReadableWindow(const ReadableWindow&) = default;
  ReadableWindow& operator=(const ReadableWindow&) = default;
  ~ReadableWindow() = default;
};

}  // namespace zumeko
