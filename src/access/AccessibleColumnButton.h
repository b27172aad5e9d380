#pragma once

#include <QAccessibleActionInterface>

#include "access/AccessibleLeaf.h"
#include "ui/ReadableWindow.h"

namespace zumeko {

// The two markers of a column as a screen reader finds them: one push button
// "Kolom 4", always there, whatever the turn, where the markers stand. Its
// press joins the game's queue at once and, when its turn comes, presses the
// marker shown over the column then, as a click on their spot would: a
// second press during the player's drop makes the computer's move by hand.
// Once the game is over or the board full it offers no press, since every
// press would be refused. While the board has the keyboard, the button of
// the cursor's column has the reader's focus.
class AccessibleColumnButton final : public AccessiblePart, public QAccessibleActionInterface {
 public:
  AccessibleColumnButton(QAccessibleInterface& window_interface, ReadableWindow& window, int column);

  QWindow* window() const override { return window_interface_.window(); }
  QAccessibleInterface* parent() const override { return &window_interface_; }
  QString text(QAccessible::Text type) const override;
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override;
  QRect rect() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QAccessibleInterface& window_interface_;
  ReadableWindow& window_;
  int column_;
};

}  // namespace zumeko
