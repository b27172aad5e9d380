#pragma once

#include <QAccessibleWidget>

#include "ui/ReadableWindow.h"

namespace zumeko {

// The window as a screen reader finds it: a frame with the window's title,
// listing the components of the kinds a player needs in creation order, then
// the status and the pieces of news. Listed when asked for, since the window
// is asked for its interface already while it is being built.
class AccessibleForm final : public QAccessibleWidget {
 public:
  using KindFilter = bool (*)(Component::Kind kind);
  AccessibleForm(QWidget* form, const ReadableWindow& window, KindFilter listed);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QObjectList Children() const;

  const ReadableWindow& window_;
  KindFilter listed_;
};

}  // namespace zumeko
