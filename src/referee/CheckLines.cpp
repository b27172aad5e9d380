#include "referee/CheckLines.h"

#include <charconv>
#include <limits>

#include "referee/Fours.h"

namespace zumeko {
namespace {

std::array<Component, kLineLength> PicturesOf(const Four& four) {
  std::array<Component, kLineLength> pictures;
  for (int index = 0; index < kLineLength; ++index) {
    pictures[static_cast<std::size_t>(index)] =
        Component::Disc(four.side, four.line.ColumnAt(index), four.line.RowAt(index));
  }
  return pictures;
}

void ShowScore(Screen& screen, Side side, std::int32_t score) {
  std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> text{};
  const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), score);
  screen.SetCaption(Component::ScoreLabel(side), {text.data(), static_cast<std::size_t>(written.ptr - text.data())});
}

// Counts the game's result the first time a four is found in it; when both
// sides are found in that tick, both win. Both captions are rewritten, the
// player's first.
void CountScore(GameState& state, Screen& screen) {
  if (!(state.computer_won || state.player_won) || state.score_counted) return;
  if (state.computer_won) ++state.computer_score;
  if (state.player_won) ++state.player_score;
  ShowScore(screen, Side::Player, state.player_score);
  ShowScore(screen, Side::Computer, state.computer_score);
  state.score_counted = true;
}

}  // namespace

void BlinkLine(const GameState& state, Screen& screen, const std::array<Component, kLineLength>& pictures) {
  if (state.computer_won) screen.SetVisible(Component::Banner(Side::Computer), true);
  if (state.player_won) screen.SetVisible(Component::Banner(Side::Player), true);
  const bool show = !screen.IsVisible(pictures.front());
  for (const Component picture : pictures) screen.SetVisible(picture, show);
}

void CheckLines(GameState& state, Screen& screen) {
  for (const Four& four : FindFours(state.board)) {
    // The flag goes first, so that the blink already shows this side's banner.
    (four.side == Side::Computer ? state.computer_won : state.player_won) = true;
    BlinkLine(state, screen, PicturesOf(four));
    state.game_active = false;
  }
  CountScore(state, screen);
}

}  // namespace zumeko
