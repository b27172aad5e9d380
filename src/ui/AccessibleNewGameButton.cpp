#include "ui/AccessibleNewGameButton.h"

namespace zumeko {

AccessibleNewGameButton::AccessibleNewGameButton(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button), button_(button) {}

void AccessibleNewGameButton::doAction(const QString& action) {
  if (action == pressAction()) button_->click();
}

}  // namespace zumeko
