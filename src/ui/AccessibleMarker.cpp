#include "ui/AccessibleMarker.h"

#include "core/MoveRefusal.h"
#include "ui/Picture.h"
#include "ui/Texts.h"

namespace zumeko {

AccessibleMarker::AccessibleMarker(Picture* marker, Side side, const GameState& state)
    : QAccessibleWidget(marker, QAccessible::Button), marker_(marker), side_(side), state_(state) {}

QString AccessibleMarker::text(QAccessible::Text type) const {
  return type == QAccessible::Description ? SideName(side_) : QAccessibleWidget::text(type);
}

// The same whether the marker is shown or not: a reader may press a marker
// the game has just hidden, and must then be refused, not told that the
// action it saw is gone. Once the game is over or the board full, though,
// every press would be refused, and none is offered.
QStringList AccessibleMarker::actionNames() const {
  return EveryMoveRefused(state_) ? QStringList{} : QStringList{pressAction()};
}

// The press joins the game's queue at once, as a click would: the move it
// makes runs in its turn, while the reader's call returns at once. A marker
// hidden by then takes nothing.
void AccessibleMarker::doAction(const QString& action) {
  if (action == pressAction()) emit marker_->clicked();
}

}  // namespace zumeko
