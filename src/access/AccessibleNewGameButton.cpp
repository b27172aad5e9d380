#include "access/AccessibleNewGameButton.h"

namespace zumeko {

AccessibleNewGameButton::AccessibleNewGameButton(QAbstractButton* button, ReadableWindow& window)
    : QAccessibleWidget(button, QAccessible::Button), button_(button), window_(window) {}

QString AccessibleNewGameButton::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? button_->text() : QAccessibleWidget::text(type);
}

void AccessibleNewGameButton::doAction(const QString& action) {
  if (action == pressAction()) window_.PressNewGame();
}

}  // namespace zumeko
