#include "access/AccessibleScore.h"

#include "access/Phrases.h"

namespace zumeko {

AccessibleScore::AccessibleScore(QLabel* label, Side side)
    : QAccessibleWidget(label, QAccessible::StaticText), label_(label), side_(side) {}

// The label tells readers of each new caption as its name changing.
QString AccessibleScore::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? ScoreName(side_, label_->text()) : QAccessibleWidget::text(type);
}

}  // namespace zumeko
