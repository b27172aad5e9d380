#include "core/Game.h"

#include "opponent/ComputerChoice.h"

namespace zumeko {

// The play is the last thing the call does: whether the handler accepts it or
// refuses it (after a four), nothing else is tried until the next tick.
Steps Game::ComputerMove() {
  const int column = ChooseComputerColumn(state_.Board).column;
  if (column != 0) co_await ComputerColumnClick(column);
}

}  // namespace zumeko
