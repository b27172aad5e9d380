#pragma once

#include <QWidget>

#include "core/EventQueue.h"
#include "core/Game.h"
#include "model/GameState.h"
#include "ui/ReadableWindow.h"
#include "ui/WindowScreen.h"

namespace zumeko {

class ColumnCursor;

// The game's one window, "Form1": it creates every component from the layout
// table, hands the clicks, keys and the game timer's ticks to the game's
// event queue, and holds no game state of its own. It knows nothing of
// screen readers; their bridge reads it through ReadableWindow.
class GameWindow final : public QWidget, public ReadableWindow {
  Q_OBJECT

 public:
  explicit GameWindow(GameState& state);

  std::optional<Component> ComponentOf(const QObject* object) const override {
    return game_screen_.ComponentOf(object);
  }
  QWidget* WidgetOf(Component component) const override { return game_screen_.WidgetOf(component); }
  const GameState& State() const override { return state_; }
  int CursorColumn() const override;
  void PressColumn(int column) override { events_.Arrive(Input::PressColumn(column)); }
  void PressNewGame() override { Press(Component::NewGameButton()); }
  void Listen(WindowListener& listener) override { game_screen_.Listen(listener); }
  void StopListening() override { game_screen_.StopListening(); }

  // The game's sounds, which hear everything the window tells, and which its
  // sound key switches; a window without them answers the key with no sound.
  void UseSound(WindowSound& sound) { game_screen_.UseSound(sound); }

 protected:
  // A key does what ActionOfKey (ui/KeyAction.h) says: one that plays a
  // column acts on the marker shown over it, as a click on their spot does.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Once the window has its platform window, its input is held for the game.
  void showEvent(QShowEvent* event) override;
  // Closing abandons a move where it stands: nothing of the game runs after.
  void closeEvent(QCloseEvent* event) override;
  // Where the keyboard goes, the cursor's frame follows; the listener hears
  // when the board gets it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every click on a marker or "Opnieuw", and every key that plays a column
  // or starts a new game, comes in here. As with the mouse, a marker hidden
  // by the time its turn comes takes nothing.
  void Press(Component target) { events_.Arrive(Input::Press(target)); }
  bool IsRepeat(const QKeyEvent& press) const;
  QWidget* CreateComponent(Component component);
  template <typename Widget>
  Widget* Adopt(Component component, Widget* widget);

  const GameState& state_;
  WindowScreen game_screen_{*this};
  Game game_;
  EventQueue events_{game_, game_screen_};
  ColumnCursor* cursor_ = nullptr;  // a child
  struct {
    int key = 0;
    quint64 timestamp = 0;
  } last_release_;
};

}  // namespace zumeko
