#pragma once

#include "core/FramePool.h"
#include "core/GameScreen.h"
#include "core/GameTimer.h"
#include "core/Steps.h"
#include "model/GameState.h"
#include "model/Side.h"

namespace zumeko {

// Turn control: the handlers of the window's events. A move is a handler of
// timed steps: its disc falls row by row while the window goes on answering.
// The game's event queue runs the handlers one at a time, each to its end;
// nothing else calls them but tests. The state lives beside the window for
// the life of the process.
class Game {
 public:
  Game(GameState& state, GameScreen& screen) : state_(state), screen_(screen), timer_(screen) {}

  // Gives the state its starting values, once the window has been created
  // with the visibility of the start-up layout. Scores are left alone.
  void Start();

  // The click handlers of the red and the green marker over `column`. A move
  // into a full column or after a four is refused without any visible effect.
  // The computer plays through ComputerColumnClick as well.
  Steps PlayerColumnClick(int column) { return ColumnClick(Side::Player, column); }
  Steps ComputerColumnClick(int column) { return ColumnClick(Side::Computer, column); }

  // A click on "Opnieuw": a new game, the player to move, the scores kept. A
  // handler of one step.
  Steps NewGame();

  // The 500 ms game tick: the referee looks for fours, then the computer
  // moves if it is its turn.
  Steps Tick();

  // The computer's move: plays the column its rule list chooses, if any,
  // through ComputerColumnClick, at most once per call.
  Steps ComputerMove();

  const GameState& State() const { return state_; }
  GameTimer& Timer() { return timer_; }
  const GameTimer& Timer() const { return timer_; }
  // Where the handlers' frames are kept.
  FramePool& Frames() { return frames_; }
  const FramePool& Frames() const { return frames_; }

 private:
  Steps ColumnClick(Side side, int column);
  Steps DropDisc(Side side, int column, int target_row);
  void SetMarkersVisible(Side side, bool visible);

  GameState& state_;
  GameScreen& screen_;
  GameTimer timer_;
  FramePool frames_;
};

}  // namespace zumeko
