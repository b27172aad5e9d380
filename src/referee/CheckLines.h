#pragma once

#include <array>

#include "model/Component.h"
#include "model/GameState.h"
#include "model/Screen.h"

namespace zumeko {

// The referee, run first at every tick, whatever the state of the game. For
// each four on the board, in scan order: its side's win is recorded, the line
// blinks and the game is over. A four that stays on the board is found again
// at every tick, which is what makes it blink. Then the result is added to
// the scores, once per game.
void CheckLines(GameState& state, Screen& screen);

// Shows the banner of every side that has won, then toggles the four pictures
// of one line: all hidden if the first is shown, all shown if it is hidden.
// Lines that share discs therefore blink by what earlier lines of the same
// tick have left of their first picture.
void BlinkLine(const GameState& state, Screen& screen, const std::array<Component, kLineLength>& pictures);

}  // namespace zumeko
