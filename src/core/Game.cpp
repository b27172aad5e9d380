#include "core/Game.h"

#include "core/MoveRefusal.h"
#include "core/Timing.h"
#include "opponent/ComputerChoice.h"
#include "referee/CheckLines.h"

// Each handler's frame comes from its game's pool and goes back to it through
// the pool's own Free, which finds the pool from the frame. GCC, unoptimised,
// takes the promise's operator new with the game as an argument and its
// operator delete without it for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace zumeko {

void Game::Start() {
  state_.player_markers_shown = true;
  state_.game_active = true;
  state_.computer_won = false;
  state_.player_won = false;
  state_.player_turn = true;
  state_.score_counted = false;
  state_.board.Clear();
}

Steps Game::ColumnClick(Side side, int column) {
  if (MoveRefusal(state_, column)) co_return;
  const int row = state_.board.FindDropRow(column);

  const Component marker = Component::Marker(side, column);
  screen_.SetVisible(marker, false);
  co_await Wait(kMarkerHideWait);
  screen_.Refresh(marker);  // hidden, so nothing is painted until the disc appears
  co_await DropDisc(side, column, row);

  // The cell is written once the disc has landed, and the turn passes last.
  state_.board.Set(column, row, DiscCode(side));
  state_.player_turn = side == Side::Computer;
}

// Shows the disc falling from row 1 to `target_row`, then hands the markers
// over. Hiding a picture repaints nothing by itself; its place is painted
// together with the next row's picture, so the disc jumps and never vanishes.
Steps Game::DropDisc(Side side, int column, int target_row) {
  const Component top = Component::Disc(side, column, 1);
  screen_.SetVisible(top, true);
  screen_.Refresh(top);
  for (int row = 2; row <= target_row; ++row) {
    const Component above = Component::Disc(side, column, row - 1);
    const Component below = Component::Disc(side, column, row);
    co_await Wait(kDiscRestWait);
    screen_.SetVisible(above, false);
    screen_.Refresh(above);
    co_await Wait(kDiscGapWait);
    screen_.SetVisible(below, true);
    screen_.Refresh(below);
  }

  // Which set goes depends on the flag alone, not on whose disc fell. The
  // change reaches the screen with the next repaint, after the handler.
  const Side shown = state_.player_markers_shown ? Side::Player : Side::Computer;
  SetMarkersVisible(Opponent(shown), true);
  SetMarkersVisible(shown, false);
  state_.player_markers_shown = !state_.player_markers_shown;
}

void Game::SetMarkersVisible(Side side, bool visible) {
  for (int column = 1; column <= kColumnCount; ++column) screen_.SetVisible(Component::Marker(side, column), visible);
}

Steps Game::NewGame() {
  timer_.SetEnabled(false);
  screen_.SetVisible(Component::ScoreIcon(Side::Computer), true);
  screen_.SetVisible(Component::ScoreIcon(Side::Player), true);
  state_.game_active = true;
  state_.score_counted = false;
  for (const Side side : {Side::Computer, Side::Player}) {
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) screen_.SetVisible(Component::Disc(side, column, row), false);
    }
  }
  SetMarkersVisible(Side::Player, true);
  // The green markers of columns 2 to 9, then column 1's: a deliberate order,
  // kept as the game has it (the new-game test pins it), not one to tidy.
  for (int column = 2; column <= kColumnCount; ++column) {
    screen_.SetVisible(Component::Marker(Side::Computer, column), false);
  }
  screen_.SetVisible(Component::Marker(Side::Computer, 1), false);
  screen_.SetVisible(Component::Banner(Side::Player), false);
  screen_.SetVisible(Component::Banner(Side::Computer), false);
  state_.board.Clear();
  state_.player_markers_shown = true;
  state_.player_won = false;
  state_.computer_won = false;
  timer_.SetEnabled(true);  // the first tick of the new game comes a full period later
  state_.player_turn = true;
  co_return;
}

// The play is the last thing the call does: whether the handler accepts it or
// refuses it (after a four), nothing else is tried until the next tick.
Steps Game::ComputerMove() {
  const int column = ChooseComputerColumn(state_.board).column;
  if (column != 0) co_await ComputerColumnClick(column);
}

// The referee runs first, so that a four the player has just made is found
// before the computer moves. After the player's winning move the computer
// still tries at every tick, and is refused.
Steps Game::Tick() {
  CheckLines(state_, screen_);
  if (!state_.player_turn) co_await ComputerMove();
}

}  // namespace zumeko
