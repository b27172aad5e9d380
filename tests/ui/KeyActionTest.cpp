/*
 * Checks, row by row, what ActionOfKey answers for a key with its modifiers, given the cursor's
 * column and whether the keyboard is on the board or on "Opnieuw". No window or event loop takes
 * part: each row of the table goes to the one test body, which compares the returned action with
 * the expected one. The two PrintTo overloads serve only GoogleTest's messages, so that a failing
 * row can be read.
 */
#include "ui/KeyAction.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseName.h"

namespace zumeko {

// How a failing row names the action, found by GoogleTest beside KeyAction.
void PrintTo(const KeyAction& action, std::ostream* out) {
  // There is no default, so a kind added to KeyAction needs its own case here or it prints
  // nothing. The column is read just for the two kinds printed with one.
  switch (action.kind) {
    case KeyAction::Kind::PassOn:
      *out << "passed on";
      return;
    // Moving to column 4 and playing column 4 carry the same number, so the wording has to tell
    // them apart.
    case KeyAction::Kind::MoveCursor:
      *out << "the cursor to column " << action.column;
      return;
    case KeyAction::Kind::PlayColumn:
      *out << "column " << action.column << " played";
      return;
    case KeyAction::Kind::NewGame:
      *out << "a new game";
      return;
    case KeyAction::Kind::AskHelp:
      *out << "help";
      return;
    case KeyAction::Kind::SwitchSound:
      *out << "the sound switched";
      return;
  }
}

namespace {

// One row of the table: a name, the three inputs in the order ActionOfKey takes them, then the
// expected action. Rows are filled in by position, so a change to the order of the fields changes
// what every row means.
struct KeyCase {
  const char* name;
  // Modifiers are part of the value: a bare Qt::Key converts to a combination without any, and
  // Qt::ShiftModifier | Qt::Key_3 makes one with Shift.
  QKeyCombination pressed;
  // Where the cursor stands before the key, from 1 to 9. The rows that play a number key's column
  // put it elsewhere, at 5 for key 4, so that an answer taken from the cursor would fail.
  int cursor_column;
  bool on_new_game;  // the keyboard is on "Opnieuw", not on the board
  KeyAction action;

  // GoogleTest finds this through the argument's type; without a printer it would show the row as
  // raw bytes.
  friend void PrintTo(const KeyCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

// Empty, but needed: it fixes the parameter's type and ties the test body to the table below.
class KeyActionTest : public ::testing::TestWithParam<KeyCase> {};

// Runs once for each row, as a test of its own, so one failing row does not hide the others.
TEST_P(KeyActionTest, IsWhatTheKeyDoesWhereTheKeyboardIs) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(ActionOfKey(c.pressed, c.cursor_column, c.on_new_game), c.action);
}

// Names for the rows' last input, where a bare false or true would not say which place is meant.
constexpr bool kOnBoard = false;
constexpr bool kOnNewGame = true;

// Keypad keys carry Qt::KeypadModifier, so a rule that demands no modifiers at all would lose
// them. Shift differs by group: it stops Right from moving the cursor and Return from playing on
// the board, yet 3, G and Return on "Opnieuw" still work with it. At an edge the answer is still a
// cursor move: Left with the cursor at 1 gives MoveCursor(1), not PassOn. The last argument
// generates the tests' names, which GoogleTest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyActionTest,
    ::testing::Values(
        // Left, Right, Home and End move the cursor, kept to the board, from
        // the keypad too, and wherever the keyboard is.
        KeyCase{"RightMovesTheCursor", Qt::Key_Right, 5, kOnBoard, KeyAction::MoveCursor(6)},
        KeyCase{"LeftMovesTheCursor", Qt::Key_Left, 5, kOnBoard, KeyAction::MoveCursor(4)},
        KeyCase{"LeftStaysOnTheFirstColumn", Qt::Key_Left, 1, kOnBoard, KeyAction::MoveCursor(1)},
        KeyCase{"RightStaysOnTheLastColumn", Qt::Key_Right, 9, kOnBoard, KeyAction::MoveCursor(9)},
        KeyCase{"HomeGoesToTheFirstColumn", Qt::Key_Home, 5, kOnBoard, KeyAction::MoveCursor(1)},
        KeyCase{"EndGoesToTheLastColumn", Qt::Key_End, 5, kOnBoard, KeyAction::MoveCursor(9)},
        KeyCase{"TheKeypadsLeftMovesTheCursor", Qt::KeypadModifier | Qt::Key_Left, 3, kOnBoard,
                KeyAction::MoveCursor(2)},
        KeyCase{"RightOnOpnieuwMovesTheCursor", Qt::Key_Right, 5, kOnNewGame, KeyAction::MoveCursor(6)},
        KeyCase{"ShiftRightIsNotTheCursors", Qt::ShiftModifier | Qt::Key_Right, 5, kOnBoard, KeyAction::PassOn()},
        KeyCase{"ControlEndIsNotTheCursors", Qt::ControlModifier | Qt::Key_End, 5, kOnBoard, KeyAction::PassOn()},
        // Keys 1 to 9 play their column at once, from the main row or the
        // keypad, with Shift too, wherever the keyboard is.
        KeyCase{"FourPlaysColumnFour", Qt::Key_4, 5, kOnBoard, KeyAction::PlayColumn(4)},
        KeyCase{"OnePlaysColumnOne", Qt::Key_1, 9, kOnBoard, KeyAction::PlayColumn(1)},
        KeyCase{"NinePlaysColumnNine", Qt::Key_9, 1, kOnBoard, KeyAction::PlayColumn(9)},
        KeyCase{"TheKeypadsSevenPlaysColumnSeven", Qt::KeypadModifier | Qt::Key_7, 5, kOnBoard,
                KeyAction::PlayColumn(7)},
        KeyCase{"ShiftThreePlaysColumnThree", Qt::ShiftModifier | Qt::Key_3, 5, kOnBoard, KeyAction::PlayColumn(3)},
        KeyCase{"TwoOnOpnieuwPlaysColumnTwo", Qt::Key_2, 5, kOnNewGame, KeyAction::PlayColumn(2)},
        KeyCase{"ZeroIsNoColumn", Qt::Key_0, 5, kOnBoard, KeyAction::PassOn()},
        KeyCase{"ControlFourIsNoMove", Qt::ControlModifier | Qt::Key_4, 5, kOnBoard, KeyAction::PassOn()},
        KeyCase{"AltFourIsNoMove", Qt::AltModifier | Qt::Key_4, 5, kOnBoard, KeyAction::PassOn()},
        // Enter, Space and Down play the cursor's column, from the board.
        KeyCase{"ReturnPlaysTheCursorsColumn", Qt::Key_Return, 6, kOnBoard, KeyAction::PlayColumn(6)},
        KeyCase{"TheKeypadsEnterPlaysTheCursorsColumn", Qt::KeypadModifier | Qt::Key_Enter, 2, kOnBoard,
                KeyAction::PlayColumn(2)},
        KeyCase{"SpacePlaysTheCursorsColumn", Qt::Key_Space, 8, kOnBoard, KeyAction::PlayColumn(8)},
        KeyCase{"DownPlaysTheCursorsColumn", Qt::Key_Down, 1, kOnBoard, KeyAction::PlayColumn(1)},
        KeyCase{"ShiftReturnPlaysNothing", Qt::ShiftModifier | Qt::Key_Return, 6, kOnBoard, KeyAction::PassOn()},
        KeyCase{"ControlSpacePlaysNothing", Qt::ControlModifier | Qt::Key_Space, 6, kOnBoard, KeyAction::PassOn()},
        KeyCase{"SpaceOnOpnieuwIsTheButtons", Qt::Key_Space, 6, kOnNewGame, KeyAction::PassOn()},
        KeyCase{"DownOnOpnieuwPlaysNothing", Qt::Key_Down, 6, kOnNewGame, KeyAction::PassOn()},
        // Ctrl+N starts a new game anywhere, Enter on "Opnieuw", with any
        // modifier.
        KeyCase{"ControlNStartsANewGame", Qt::ControlModifier | Qt::Key_N, 5, kOnBoard, KeyAction::NewGame()},
        KeyCase{"ControlNOnOpnieuwStartsANewGame", Qt::ControlModifier | Qt::Key_N, 5, kOnNewGame,
                KeyAction::NewGame()},
        KeyCase{"ReturnOnOpnieuwStartsANewGame", Qt::Key_Return, 5, kOnNewGame, KeyAction::NewGame()},
        KeyCase{"TheKeypadsEnterOnOpnieuwStartsANewGame", Qt::KeypadModifier | Qt::Key_Enter, 5, kOnNewGame,
                KeyAction::NewGame()},
        KeyCase{"ShiftReturnOnOpnieuwStartsANewGame", Qt::ShiftModifier | Qt::Key_Return, 5, kOnNewGame,
                KeyAction::NewGame()},
        KeyCase{"NAloneIsNoNewGame", Qt::Key_N, 5, kOnBoard, KeyAction::PassOn()},
        KeyCase{"ControlShiftNIsNoNewGame", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_N, 5, kOnBoard,
                KeyAction::PassOn()},
        // F1 alone asks for help.
        KeyCase{"F1AsksForHelp", Qt::Key_F1, 5, kOnBoard, KeyAction::AskHelp()},
        KeyCase{"F1OnOpnieuwAsksForHelp", Qt::Key_F1, 5, kOnNewGame, KeyAction::AskHelp()},
        KeyCase{"ShiftF1IsNoHelp", Qt::ShiftModifier | Qt::Key_F1, 5, kOnBoard, KeyAction::PassOn()},
        // G switches the sound, with Shift too (Caps Lock), wherever the
        // keyboard is; Ctrl+G is not it.
        KeyCase{"GSwitchesTheSound", Qt::Key_G, 5, kOnBoard, KeyAction::SwitchSound()},
        KeyCase{"ShiftGSwitchesTheSound", Qt::ShiftModifier | Qt::Key_G, 5, kOnBoard, KeyAction::SwitchSound()},
        KeyCase{"GOnOpnieuwSwitchesTheSound", Qt::Key_G, 5, kOnNewGame, KeyAction::SwitchSound()},
        KeyCase{"ControlGIsNotTheSound", Qt::ControlModifier | Qt::Key_G, 5, kOnBoard, KeyAction::PassOn()},
        // Any other key is the window's to pass on.
        KeyCase{"ALetterIsPassedOn", Qt::Key_A, 5, kOnBoard, KeyAction::PassOn()},
        KeyCase{"UpIsPassedOn", Qt::Key_Up, 5, kOnBoard, KeyAction::PassOn()},
        KeyCase{"EscapeIsPassedOn", Qt::Key_Escape, 5, kOnBoard, KeyAction::PassOn()}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
