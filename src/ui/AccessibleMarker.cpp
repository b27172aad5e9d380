#include "ui/AccessibleMarker.h"

#include "ui/Picture.h"
#include "ui/Texts.h"

namespace zumeko {

AccessibleMarker::AccessibleMarker(Picture* marker, Side side)
    : QAccessibleWidget(marker, QAccessible::Button), marker_(marker), side_(side) {}

QString AccessibleMarker::text(QAccessible::Text type) const {
  return type == QAccessible::Description ? SideName(side_) : QAccessibleWidget::text(type);
}

QStringList AccessibleMarker::actionNames() const {
  return marker_->isVisible() ? QStringList{pressAction()} : QStringList{};
}

// A move takes up to 800 ms, longer than a screen reader waits for an answer,
// so the press is queued as a click on the marker and handled in its turn,
// like a click of the mouse.
void AccessibleMarker::doAction(const QString& action) {
  if (action != pressAction() || !marker_->isVisible()) return;
  QMetaObject::invokeMethod(
      marker_, [marker = marker_] { emit marker->clicked(); }, Qt::QueuedConnection);
}

}  // namespace zumeko
