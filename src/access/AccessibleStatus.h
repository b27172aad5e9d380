#pragma once

#include <QAccessibleObject>

namespace zumeko {

class GameStatus;

// The status as a screen reader finds it: a status bar, always shown, named
// after the status ("Ik, kolom 3, rij 6. Jij bent aan zet. Jij 0, Ik 0"), so
// that a reader's review of the window and its "read status bar" find it.
// It stands on a line of its own at the foot of the window, below the board,
// and holds what is shown inside it: the status's children, in the order
// they were made (the pieces of news, where news is a notification).
class AccessibleStatus final : public QAccessibleObject {
 public:
  explicit AccessibleStatus(GameStatus* status);

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text type) const override;
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  GameStatus* status_;
};

}  // namespace zumeko
