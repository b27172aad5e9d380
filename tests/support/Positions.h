#pragma once

#include <functional>
#include <string_view>

#include "model/Board.h"
#include "model/Component.h"
#include "model/GameState.h"
#include "model/Screen.h"

namespace zumeko::testing {

// Puts the position given as text on the board and shows the disc picture
// of every occupied cell, as a game that reached it would have left them.
void SetUpPosition(GameState& state, Screen& screen, std::string_view text);

// Puts the position given as text on the board and calls show(disc, shown)
// for every disc picture: shown where the board holds that side's disc.
void SetUpPosition(GameState& state, std::string_view text, const std::function<void(Component, bool)>& show);

}  // namespace zumeko::testing
