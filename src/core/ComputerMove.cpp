#include "core/Game.h"

namespace zumeko {

void Game::ComputerMove() {}

}  // namespace zumeko
