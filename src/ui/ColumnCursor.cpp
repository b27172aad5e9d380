#include "ui/ColumnCursor.h"

#include <QPainter>
#include <algorithm>

#include "artwork/Colours.h"
#include "artwork/Layout.h"

namespace zumeko {
namespace {

QRect FrameRect(int column) {
  const Rect marker = MarkerRect(column);
  return QRect(marker.left, marker.top, marker.width, marker.height)
      .adjusted(-kCursorMargin, -kCursorMargin, kCursorMargin, kCursorMargin);
}

}  // namespace

ColumnCursor::ColumnCursor(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("Cursor"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(FrameRect(column_));
  hide();
}

void ColumnCursor::MoveTo(int column) {
  column_ = std::clamp(column, 1, kColumnCount);
  setGeometry(FrameRect(column_));
  seen_ = true;
  ShowIfSeen();
}

// A window that is no longer active keeps its frame: the board will have the
// keyboard again once it is.
void ColumnCursor::BoardFocused(bool focused, Qt::FocusReason reason) {
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  board_focused_ = focused;
  if (focused && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) seen_ = true;
  ShowIfSeen();
}

void ColumnCursor::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(kCursorFrame, kCursorLineWidth);
  painter.setPen(pen);
  const qreal inset = kCursorLineWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCursorCornerRadius,
                          kCursorCornerRadius);
}

}  // namespace zumeko
