#pragma once

#include "model/GameState.h"
#include "model/Screen.h"
#include "model/Side.h"

namespace zumeko {

// Turn control: the handlers of the window's events. Each runs to completion
// on the one user-interface thread; a move's falling disc blocks inside it.
// The state lives beside the window for the life of the process.
class Game {
 public:
  Game(GameState& state, Screen& screen) : state_(state), screen_(screen) {}

  // Gives the state its starting values, once the window has been created
  // with the visibility of the start-up layout. Scores are left alone.
  void FormCreate();

  // The click handlers of the red and the green marker over `column`. A move
  // into a full column or after a four is refused without any visible effect.
  // The computer plays through ComputerColumnClick as well.
  void PlayerColumnClick(int column) { ColumnClick(Side::Player, column); }
  void ComputerColumnClick(int column) { ColumnClick(Side::Computer, column); }

  // "Opnieuw": a new game, the player to move, the scores kept.
  void SpeedButton1Click();

  // The 500 ms game tick.
  void Timer1Timer();

  // The computer's move: plays the column its rule list chooses, if any,
  // through ComputerColumnClick, at most once per call.
  void ComputerMove();

 private:
  void ColumnClick(Side side, int column);
  void DropDisc(Side side, int column, int target_row);
  void SetMarkersVisible(Side side, bool visible);

  GameState& state_;
  Screen& screen_;
};

}  // namespace zumeko
