#pragma once

#include <QWidget>

#include "artwork/Artwork.h"

namespace zumeko {

// A picture of the window: paints its artwork, transparent around it, and
// reports a click (press and release on it) while it is shown. The second
// press of a double-click is no click: a double-click on a marker makes one
// move, not two.
class Picture final : public QWidget {
  Q_OBJECT

 public:
  Picture(Artwork artwork, QWidget* parent);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Artwork artwork_;
  bool pressed_ = false;
};

}  // namespace zumeko
