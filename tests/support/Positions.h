#pragma once

#include <string_view>

#include "model/GameState.h"
#include "model/Screen.h"

namespace zumeko::testing {

// Puts the position given as text on the board and shows the disc picture
// of every occupied cell, as a game that reached it would have left them.
void SetUpPosition(GameState& state, Screen& screen, std::string_view text);

}  // namespace zumeko::testing
