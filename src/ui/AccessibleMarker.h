#pragma once

#include <QAccessibleWidget>

#include "model/GameState.h"
#include "model/Side.h"

namespace zumeko {

class Picture;

// A column marker as a screen reader finds it: a push button named after its
// column ("Kolom 4") and described by its side's colour ("rood", "groen"), so
// that a blind player knows whose move a press makes. It offers its press
// while a move can be made at all.
class AccessibleMarker final : public QAccessibleWidget {
 public:
  AccessibleMarker(Picture* marker, Side side, const GameState& state);

  QString text(QAccessible::Text type) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  Picture* marker_;
  Side side_;
  const GameState& state_;
};

}  // namespace zumeko
