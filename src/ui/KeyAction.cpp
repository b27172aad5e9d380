#include "ui/KeyAction.h"

#include <QKeySequence>
#include <QList>
#include <algorithm>
#include <optional>

#include "model/Board.h"

namespace zumeko {
namespace {

// The column of keys 1 to 9, from the main row or the keypad, with or without
// Shift; 0 for any other key.
int ColumnOfKey(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers others = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (others != Qt::NoModifier || key < Qt::Key_1 || key > Qt::Key_9) return 0;
  return key - Qt::Key_0;
}

// Where Left, Right, Home and End take the cursor from `column`; nothing for
// any other key.
std::optional<int> CursorTarget(int key, Qt::KeyboardModifiers modifiers, int column) {
  if (modifiers & ~Qt::KeypadModifier) return std::nullopt;
  switch (key) {
    case Qt::Key_Left:
      return column - 1;
    case Qt::Key_Right:
      return column + 1;
    case Qt::Key_Home:
      return 1;
    case Qt::Key_End:
      return kColumnCount;
    default:
      return std::nullopt;
  }
}

// Enter, Space and Down play the cursor's column.
bool PlaysTheCursor(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & ~Qt::KeypadModifier) return false;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

// The platform's keys for a new document (Ctrl+N), matched as Qt matches a
// key event to them: neither the keypad nor a group switch counts.
bool IsNewKey(QKeyCombination pressed) {
  const QKeyCombination searched(pressed.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                 pressed.key());
  return QKeySequence::keyBindings(QKeySequence::New).contains(QKeySequence(searched));
}

}  // namespace

KeyAction ActionOfKey(QKeyCombination pressed, int cursor_column, bool on_new_game) {
  const int key = pressed.key();
  const Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers();
  if (const std::optional<int> column = CursorTarget(key, modifiers, cursor_column)) {
    return KeyAction::MoveCursor(std::clamp(*column, 1, kColumnCount));
  }
  if (key == Qt::Key_F1 && modifiers == Qt::NoModifier) return KeyAction::AskHelp();
  // With or without Shift, as Caps Lock may give it.
  if (key == Qt::Key_G && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) return KeyAction::SwitchSound();
  if (IsNewKey(pressed) || (on_new_game && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
    return KeyAction::NewGame();
  }
  if (const int column = ColumnOfKey(key, modifiers); column != 0) return KeyAction::PlayColumn(column);
  // The cursor's column is played from the board only.
  if (PlaysTheCursor(key, modifiers) && !on_new_game) return KeyAction::PlayColumn(cursor_column);
  return KeyAction::PassOn();
}

}  // namespace zumeko
