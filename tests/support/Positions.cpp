#include "support/Positions.h"

#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "model/Side.h"

namespace zumeko::testing {

void SetUpPosition(GameState& state, Screen& screen, std::string_view text) {
  const ParsedBoard parsed = ParseBoard(text);
  ASSERT_EQ(parsed.error, "") << text;
  state.Board = parsed.board;
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      for (const Side side : kSides) {
        const bool shown = state.Board.At(column, row) == DiscCode(side);
        if (screen.IsVisible(Component::Disc(side, column, row)) != shown) {
          screen.SetVisible(Component::Disc(side, column, row), shown);
        }
      }
    }
  }
}

}  // namespace zumeko::testing
