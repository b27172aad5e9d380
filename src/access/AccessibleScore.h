#pragma once

#include <QAccessibleWidget>
#include <QLabel>

#include "model/Side.h"

namespace zumeko {

// A score label as a screen reader finds it: text that says whose score it
// is, "Jij 1", "Ik 0", where the window shows only the number.
class AccessibleScore final : public QAccessibleWidget {
 public:
  AccessibleScore(QLabel* label, Side side);

  QString text(QAccessible::Text type) const override;

 private:
  QLabel* label_;
  Side side_;
};

}  // namespace zumeko
