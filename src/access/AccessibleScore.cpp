#include "access/AccessibleScore.h"

#include "narration/Phrases.h"
#include "ui/Utf8.h"

namespace zumeko {

AccessibleScore::AccessibleScore(QLabel* label, Side side)
    : QAccessibleWidget(label, QAccessible::StaticText), label_(label), side_(side) {}

// The label tells readers of each new caption as its name changing.
QString AccessibleScore::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? FromUtf8(ScoreName(side_, label_->text().toStdString()))
                                   : QAccessibleWidget::text(type);
}

}  // namespace zumeko
