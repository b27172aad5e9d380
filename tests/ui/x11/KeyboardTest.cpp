// Keys typed on a real X server, through the layout a user has, while the
// game runs on its real timer: the digits act on the marker shown over their
// column, in their turn like clicks, and Enter, Space and Down on the one over
// the cursor's column, which Left, Right, Home and End move; Ctrl+N starts a
// new game.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <string>
#include <vector>

#include "GameOnXFixture.h"
#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {
namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr const char* kEmptyBoard = "........./........./........./........./........./.........";

struct KeyStroke {
  milliseconds at;
  unsigned long keysym;
  std::vector<unsigned long> modifiers = {};
  milliseconds held = 0ms;  // a key held down this long repeats
};

struct KeyCase {
  const char* name;
  const char* layout;  // as setxkbmap names it
  const char* board;
  std::vector<KeyStroke> keys;
  std::vector<std::string> history;  // as the recorder writes it
  const char* board_after;
  bool player_turn_after;
};

void PrintTo(const KeyCase& c, std::ostream* out) { testing::PrintCase(c, out); }

class KeyboardTest : public testing::GameOnXFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeysPlayTheMarkerShownOverTheirColumnAndCtrlNStartsANewGame) {
  const KeyCase& c = GetParam();
  ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QString::fromLatin1(c.layout)}), 0);
  SetUpBoard(c.board);
  testing::HistoryRecorder recorder(window_, bridged_.Bridge());
  testing::XInputScript script;
  for (const KeyStroke& key : c.keys) {
    if (key.held > 0ms) {
      script.HoldKey(key.at, key.keysym, key.held);
    } else {
      script.Key(key.at, key.keysym, key.modifiers);
    }
  }

  PlayAndSettle(script);
  SCOPED_TRACE(WhenItCame(script, recorder));

  EXPECT_EQ(recorder.history, c.history);
  EXPECT_EQ(ToText(state_.board), c.board_after);
  EXPECT_EQ(state_.player_turn, c.player_turn_after);
  EXPECT_EQ(window_.focusWidget(), Find(Component::BoardPicture())) << "the board has the focus";
}

// A first disc falls into row 6 for 800 ms; the computer answers an empty
// column 4 in column 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardTest,
    ::testing::Values(
        KeyCase{"DigitOnThePlayersTurn",
                "us",
                kEmptyBoard,
                {{0ms, XK_4}},
                {"r4", "g3"},
                "........./........./........./........./........./..gr.....",
                true},
        // The second key waits for the drop and then finds the green markers.
        KeyCase{"DigitsOfBothSidesTurns",
                "us",
                kEmptyBoard,
                {{0ms, XK_1}, {300ms, XK_9}},
                {"r1", "g9"},
                "........./........./........./........./........./r.......g",
                true},
        KeyCase{"KeypadDigit",
                "us",
                kEmptyBoard,
                {{0ms, XK_Num_Lock}, {50ms, XK_KP_4}, {100ms, XK_Num_Lock}},
                {"r4", "g3"},
                "........./........./........./........./........./..gr.....",
                true},
        // Where the digits are on the shifted level of the main row.
        KeyCase{"ShiftedDigit",
                "fr",
                kEmptyBoard,
                {{0ms, XK_4, {XK_Shift_L}}},
                {"r4", "g3"},
                "........./........./........./........./........./..gr.....",
                true},
        // Held past the repeat delay: the repeats, some of them over the green
        // marker after the drop, make no move.
        KeyCase{"HeldDigitMakesOneMove",
                "us",
                kEmptyBoard,
                {{0ms, XK_4, {}, 1500ms}},
                {"r4", "g3"},
                "........./........./........./........./........./..gr.....",
                true},
        KeyCase{"DigitOfAFullColumnIsRefused",
                "us",
                "...g...../...r...../...g...../...r...../...g...../...r.....",
                {{0ms, XK_4}},
                {},
                "...g...../...r...../...g...../...r...../...g...../...r.....",
                true},
        KeyCase{"DigitWithControlIsNoMove", "us", kEmptyBoard, {{0ms, XK_4, {XK_Control_L}}}, {}, kEmptyBoard, true},
        // Asked for during the player's drop: the computer never answers it.
        KeyCase{"CtrlNDuringTheDrop",
                "us",
                kEmptyBoard,
                {{0ms, XK_4}, {300ms, XK_n, {XK_Control_L}}},
                {"r4", "Opnieuw"},
                kEmptyBoard,
                true},
        // The cursor starts over the middle column.
        KeyCase{"CursorKeysThenEnter",
                "us",
                kEmptyBoard,
                {{0ms, XK_Left}, {100ms, XK_Return}},
                {"r4", "g3"},
                "........./........./........./........./........./..gr.....",
                true},
        KeyCase{"EndThenSpace",
                "us",
                kEmptyBoard,
                {{0ms, XK_End}, {100ms, XK_space}},
                {"r9", "g1"},
                "........./........./........./........./........./g.......r",
                true},
        KeyCase{"HomeThenDown",
                "us",
                kEmptyBoard,
                {{0ms, XK_Home}, {100ms, XK_Down}},
                {"r1", "g2"},
                "........./........./........./........./........./rg.......",
                true},
        // Keys given during the drop wait for it: the cursor moves then, and
        // Enter plays the marker shown over its column then, the green one.
        KeyCase{"EnterDuringTheDropTakesTheCursorAtItsTurn",
                "us",
                kEmptyBoard,
                {{0ms, XK_4}, {300ms, XK_Right}, {400ms, XK_Return}},
                {"r4", "g6"},
                "........./........./........./........./........./...r.g...",
                true}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
