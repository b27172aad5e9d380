#include "ui/AccessibleNews.h"

#include <QWidget>

#include "artwork/Layout.h"
#include "ui/ScreenReaderNews.h"

namespace zumeko {

QAccessibleInterface* AccessibleWindowPart::parent() const {
  return QAccessible::queryAccessibleInterface(object()->parent());
}

AccessibleNewsItem::AccessibleNewsItem(NewsItem* item) : AccessibleWindowPart(item), item_(item) {}

QString AccessibleNewsItem::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? item_->Text() : QString();
}

QAccessible::State AccessibleNewsItem::state() const {
  QAccessible::State state;
  state.invisible = item_->Text().isEmpty();
  state.readOnly = true;
  return state;
}

AccessibleStatus::AccessibleStatus(GameStatus* status) : AccessibleWindowPart(status), status_(status) {}

QString AccessibleStatus::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? status_->Text() : QString();
}

QAccessible::State AccessibleStatus::state() const {
  QAccessible::State state;
  state.readOnly = true;
  return state;
}

// Where the banners are: the line between the two scores.
QRect AccessibleStatus::rect() const {
  const auto* form = qobject_cast<const QWidget*>(status_->parent());
  const Rect banner = kPlayerBannerRect;
  return {form->mapToGlobal(QPoint(banner.left, banner.top)), QSize(banner.width, banner.height)};
}

}  // namespace zumeko
