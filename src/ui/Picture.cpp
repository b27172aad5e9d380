#include "ui/Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace zumeko {

Picture::Picture(Artwork artwork, QWidget* parent) : QWidget(parent), artwork_(artwork) {
  // The board covers its whole rectangle; Qt may skip what lies beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent, artwork == Artwork::Board);
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintArtwork(painter, artwork_, size());
}

void Picture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// QWidget takes the second press of a double-click for another press, which
// would make a second move. Here it clicks nothing, on whichever picture it
// lands: once the first click's move has ended, the other side's marker may
// stand there.
void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace zumeko
