#pragma once

#include <QWidget>

namespace zumeko {

// The keyboard's column cursor: the column that Enter, Space and Down play.
// It is not seen until the user first moves it; then a frame stands around
// the markers' place over its column. The frame takes no clicks: they go to
// the marker beneath.
class ColumnCursor final : public QWidget {
 public:
  explicit ColumnCursor(QWidget* form);

  int Column() const { return column_; }
  // Moves to `column`, kept to the board's columns, and shows the frame.
  void MoveTo(int column);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int column_;
};

}  // namespace zumeko
