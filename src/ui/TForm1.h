#pragma once

#include <QWidget>

#include "core/Game.h"
#include "core/Timing.h"
#include "model/GameState.h"
#include "ui/GameTimer.h"
#include "ui/WindowScreen.h"

namespace zumeko {

// The game's one window, "Form1": it creates every component from the layout
// table, wires the clicks and the game timer to the game's handlers, and
// holds no game state of its own.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(GameState& state);

 private:
  QWidget* CreateComponent(Component component);

  // Runs one event's handler; its waits are scheduled from this moment.
  template <typename Handler>
  void Dispatch(Handler handler) {
    screen_.StartSchedule();
    handler(game_);
  }

  GameTimer Timer1{kTickInterval, this};  // a child, so that it can be found by name
  WindowScreen screen_{Timer1};
  Game game_;
};

}  // namespace zumeko
