#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <chrono>

#include "support/WindowFixture.h"

namespace zumeko {
namespace {

using GameTest = testing::WindowFixture;

// A short game on the real window, its real timer and the real opponent:
// the computer answers 3, 2, 1 and 5, and the player's fifth disc makes four
// in row 6. The waits follow the game's own 500 ms tick.
TEST_F(GameTest, ThePlayerWinsAShortGameAgainstTheComputer) {
  constexpr std::chrono::milliseconds kPatience{3000};  // a move and a tick, with room to spare
  for (const int column : {4, 7, 8, 6, 9}) {
    // The player's turn: the computer's answer has landed, and nothing runs.
    ASSERT_TRUE(testing::WaitFor(
        "the player's turn, with nothing running", [&] { return state_.player_turn && Idle(); }, kPatience))
        << "column " << column;
    QTest::mouseClick(Find(Component::Marker(Side::Player, column)), Qt::LeftButton);
  }
  const auto won = [&] { return Shown(Component::Banner(Side::Player)); };
  ASSERT_TRUE(testing::WaitFor("the player's banner", won, kPatience));
  EXPECT_FALSE(Shown(Component::Banner(Side::Computer)));
  EXPECT_EQ(Find<QLabel>(Component::ScoreLabel(Side::Player))->text(), "1");
  EXPECT_EQ(Find<QLabel>(Component::ScoreLabel(Side::Computer))->text(), "0");

  // The four discs of row 6, columns 6 to 9, blink with the ticks.
  const Component line_end = Component::Disc(Side::Player, 6, 6);
  for (int tick = 0; tick < 2; ++tick) {
    const bool shown = Shown(line_end);
    const auto blinked = [&] { return Shown(line_end) != shown; };
    ASSERT_TRUE(testing::WaitFor("the line's next blink", blinked, kPatience));
    for (int column = 7; column <= 9; ++column) EXPECT_EQ(Shown(Component::Disc(Side::Player, column, 6)), !shown);
  }
  EXPECT_EQ(Find<QLabel>(Component::ScoreLabel(Side::Player))->text(), "1");
}

}  // namespace
}  // namespace zumeko
