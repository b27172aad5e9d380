#pragma once

#include <QAccessibleWidget>

#include "access/RegisteredParts.h"
#include "model/Board.h"
#include "ui/ReadableWindow.h"

namespace zumeko {

class AccessibleBoard;
class GameStatus;

// The window as a screen reader finds it: a frame with the window's title,
// listing one button for each column, then the components of the other
// kinds a player needs in creation order, the board's table in the place of
// its picture, then the status. Listed when asked
// for, since Qt asks for the window's interface already while it is being
// built, before its status exists.
class AccessibleWindow final : public QAccessibleWidget {
 public:
  AccessibleWindow(QWidget* widget, ReadableWindow& window);

  // The status, which the window lists after its components.
  void Attach(GameStatus& status) { status_ = &status; }

  // The button that stands for the markers of a column, counted from 1.
  QAccessibleInterface* ColumnButton(int column) const;
  // The table that stands for the board's picture.
  AccessibleBoard* Board() const;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QAccessibleInterface*> Children() const;

  ReadableWindow& window_;
  GameStatus* status_ = nullptr;
  RegisteredParts<kColumnCount> column_buttons_;
  RegisteredParts<1> board_;
};

}  // namespace zumeko
