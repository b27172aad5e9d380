#pragma once

#include <QAccessibleWidget>

#include "model/Side.h"

namespace zumeko {

class Picture;

// A column marker as a screen reader finds it: a push button named after its
// column ("Kolom 4") and described by its side's colour ("rood", "groen"), so
// that a blind player knows whose move a press makes.
class AccessibleMarker final : public QAccessibleWidget {
 public:
  AccessibleMarker(Picture* marker, Side side);

  QString text(QAccessible::Text type) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  Picture* marker_;
  Side side_;
};

}  // namespace zumeko
