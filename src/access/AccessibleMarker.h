#pragma once

#include <QAccessibleWidget>

#include "model/Component.h"
#include "ui/ReadableWindow.h"

namespace zumeko {

// A column marker as a screen reader finds it: a push button named after its
// column ("Kolom 4") and described by its side's colour ("rood", "groen"), so
// that a blind player knows whose move a press makes. It offers its press
// while a move can be made at all.
class AccessibleMarker final : public QAccessibleWidget {
 public:
  AccessibleMarker(QWidget* marker, Component component, ReadableWindow& window);

  QString text(QAccessible::Text type) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  Component component_;
  ReadableWindow& window_;
};

}  // namespace zumeko
