#pragma once

#include <QAccessibleWidget>

#include "ui/ReadableWindow.h"

namespace zumeko {

class ScreenReaderNews;

// The window as a screen reader finds it: a frame with the window's title,
// listing the components of the kinds a player needs in creation order, then
// the status and the pieces of news of the bridge. Listed when asked for,
// since Qt asks for the window's interface already while it is being built,
// before its news exists.
class AccessibleForm final : public QAccessibleWidget {
 public:
  using KindFilter = bool (*)(Component::Kind kind);
  AccessibleForm(QWidget* form, const ReadableWindow& window, KindFilter listed);

  // The news, whose objects the window lists after its components.
  void Attach(const ScreenReaderNews& news) { news_ = &news; }

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QObjectList Children() const;

  const ReadableWindow& window_;
  KindFilter listed_;
  const ScreenReaderNews* news_ = nullptr;
};

}  // namespace zumeko
