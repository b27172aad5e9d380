#pragma once

#include <vector>

#include "model/Board.h"

namespace zumeko {

// The positions of many games in which the player drops discs into random
// columns with room and the computer answers by its rule list, each game
// until a four or a full board: every position after every move. The same
// positions in every run.
std::vector<Board> GamePositions();

}  // namespace zumeko
