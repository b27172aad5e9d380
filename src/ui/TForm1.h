#pragma once

#include <QWidget>

#include "core/Game.h"
#include "core/Timing.h"
#include "model/GameState.h"
#include "ui/FormScreen.h"
#include "ui/GameTimer.h"

namespace zumeko {

class ScreenReaderNews;

// The game's one window, "Form1": it creates every component from the layout
// table, wires the clicks, keys and the game timer to the game's handlers,
// and holds no game state of its own.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(GameState& state);

  // Every way to play a column comes in here: a click on a marker, a key, a
  // screen reader's press. As with the mouse, a hidden marker takes nothing.
  void ClickMarker(Component marker);

  QWidget* WidgetOf(Component component) const { return screen_.WidgetOf(component); }
  const GameState& State() const { return state_; }

 protected:
  // Keys 1 to 9 act on the marker shown over their column; Ctrl+N starts a
  // new game.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* CreateComponent(Component component);
  template <typename Widget>
  Widget* Adopt(Component component, Widget* widget);

  // Runs one event's handler; its waits are scheduled from this moment.
  template <typename Handler>
  void Dispatch(Handler handler);

  const GameState& state_;
  GameTimer Timer1{kTickInterval, this};  // a child, so that it can be found by name
  FormScreen screen_{Timer1};
  Game game_;
  ScreenReaderNews* news_ = nullptr;  // a child
};

}  // namespace zumeko
