#pragma once

#include <QWidget>

#include "artwork/Layout.h"

namespace zumeko {

// The keyboard's column cursor: the column that Enter, Space and Down play.
// A frame stands around the markers' place over its column while the board
// has the keyboard, once the user has moved the cursor or brought the
// keyboard back to the board with Tab; until then nothing of it is seen. The
// frame takes no clicks: they go to the marker beneath.
class ColumnCursor final : public QWidget {
 public:
  explicit ColumnCursor(QWidget* window);

  int Column() const { return column_; }
  // Moves to `column`, kept to the board's columns, and shows the frame.
  void MoveTo(int column);
  // The board has the keyboard, or has lost it; brought back by Tab, it
  // shows the frame from then on.
  void BoardFocused(bool focused, Qt::FocusReason reason);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowIfSeen() { setVisible(seen_ && board_focused_); }

  int column_ = kCursorStartColumn;
  bool seen_ = false;
  bool board_focused_ = true;
};

}  // namespace zumeko
