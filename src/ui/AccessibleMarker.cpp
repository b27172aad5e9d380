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

// The press joins the game's queue as a click of the mouse would: the move
// it makes runs in its turn, while the reader's call returns at once.
void AccessibleMarker::doAction(const QString& action) {
  if (action != pressAction() || !marker_->isVisible()) return;
  emit marker_->clicked();
}

}  // namespace zumeko
