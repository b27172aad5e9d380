#include "access/AccessibleNews.h"

#include <QWidget>

#include "access/ScreenReaderNews.h"
#include "artwork/Layout.h"

namespace zumeko {

QAccessibleInterface* AccessibleWindowPart::parent() const { return QAccessible::queryAccessibleInterface(&form_); }

AccessibleNewsItem::AccessibleNewsItem(NewsItem* item, QWidget& form) : AccessibleWindowPart(item, form), item_(item) {}

QString AccessibleNewsItem::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? item_->Text() : QString();
}

QAccessible::State AccessibleNewsItem::state() const {
  QAccessible::State state;
  state.invisible = item_->Text().isEmpty();
  state.readOnly = true;
  return state;
}

AccessibleStatus::AccessibleStatus(GameStatus* status, QWidget& form)
    : AccessibleWindowPart(status, form), status_(status) {}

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
  const Rect banner = kPlayerBannerRect;
  return {form_.mapToGlobal(QPoint(banner.left, banner.top)), QSize(banner.width, banner.height)};
}

}  // namespace zumeko
