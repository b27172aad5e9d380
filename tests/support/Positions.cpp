#include "support/Positions.h"

#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "model/Side.h"

namespace zumeko::testing {

void SetUpPosition(GameState& state, std::string_view text, const std::function<void(Component, bool)>& show) {
  const ParsedBoard parsed = ParseBoard(text);
  ASSERT_EQ(parsed.error, "") << text;
  state.board = parsed.board;
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      for (const Side side : kSides)
        show(Component::Disc(side, column, row), state.board.At(column, row) == DiscCode(side));
    }
  }
}

void SetUpPosition(GameState& state, Screen& screen, std::string_view text) {
  SetUpPosition(state, text, [&screen](Component disc, bool shown) {
    if (screen.IsVisible(disc) != shown) screen.SetVisible(disc, shown);
  });
}

}  // namespace zumeko::testing
