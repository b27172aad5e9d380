#pragma once

#include <QAbstractButton>
#include <QAccessibleWidget>

#include "ui/ReadableWindow.h"

namespace zumeko {

// "Opnieuw" as a screen reader finds it: a push button whose press joins the
// game's queue the moment it comes, as a click does. Qt's own interface
// presses a button by animating a click, which comes 100 ms later.
class AccessibleNewGameButton final : public QAccessibleWidget {
 public:
  AccessibleNewGameButton(QAbstractButton* button, ReadableWindow& window);

  QString text(QAccessible::Text type) const override;
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override;

 private:
  QAbstractButton* button_;
  ReadableWindow& window_;
};

}  // namespace zumeko
