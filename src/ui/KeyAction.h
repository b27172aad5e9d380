#pragma once

#include <QKeyCombination>
#include <cstdint>

namespace zumeko {

// What a key pressed in the window does: move the column cursor, play a
// column, start a new game, ask for help, or nothing of the game's, so that
// the window passes it on.
struct KeyAction {
  enum class Kind : std::uint8_t { PassOn, MoveCursor, PlayColumn, NewGame, AskHelp, SwitchSound };

  static constexpr KeyAction PassOn() { return {Kind::PassOn, 0}; }
  static constexpr KeyAction MoveCursor(int column) { return {Kind::MoveCursor, column}; }
  static constexpr KeyAction PlayColumn(int column) { return {Kind::PlayColumn, column}; }
  static constexpr KeyAction NewGame() { return {Kind::NewGame, 0}; }
  static constexpr KeyAction AskHelp() { return {Kind::AskHelp, 0}; }
  static constexpr KeyAction SwitchSound() { return {Kind::SwitchSound, 0}; }

  Kind kind;
  int column;  // where the cursor goes, or the column played; 0 for the others

  friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// What the key `pressed`, with its modifiers, does while the cursor stands over
// `cursor_column`, and the keyboard is on "Opnieuw" or on the board. Left,
// Right, Home and End move the cursor, kept to the board; keys 1 to 9 play
// their column, from the main row or the keypad, with or without Shift
// (some layouts need it for digits); Enter, Space and Down play the cursor's
// column from the board; Ctrl+N, and Enter on "Opnieuw", start a new game;
// F1 asks for help; G ("geluid") switches the sound on or off.
KeyAction ActionOfKey(QKeyCombination pressed, int cursor_column, bool on_new_game);

}  // namespace zumeko
