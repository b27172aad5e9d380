#include "access/AccessibleNews.h"

#include <QWidget>

#include "access/GameStatus.h"
#include "access/NewsItem.h"
#include "access/ScreenRect.h"
#include "artwork/Layout.h"

namespace zumeko {
namespace {

// The status's place: the strip below the board, a line of its own.
constexpr Rect kStatusPlace{kBoardRect.left, kBoardRect.top + kBoardRect.height, kBoardRect.width,
                            kClientHeight - (kBoardRect.top + kBoardRect.height)};
static_assert(kStatusPlace.height > 0, "the window has room below the board");

QRect StatusRect(const GameStatus& status) { return ScreenRect(status.Form(), kStatusPlace); }

const GameStatus& StatusOf(const NewsItem& item) { return *qobject_cast<const GameStatus*>(item.parent()); }

// The text of a piece of news, as the label inside its notification.
class AccessibleNewsText final : public AccessiblePart {
 public:
  explicit AccessibleNewsText(const AccessibleNewsItem& item) : item_(item) {}

  QWindow* window() const override { return item_.window(); }
  QAccessibleInterface* parent() const override { return const_cast<AccessibleNewsItem*>(&item_); }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? item_.Item().Text() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  // Shown with its notification; nothing more, which a braille display would
  // show after the text ("rdonly").
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = item_.state().invisible;
    return state;
  }
  QRect rect() const override { return item_.rect(); }

 private:
  const AccessibleNewsItem& item_;
};

}  // namespace

AccessibleStatus::AccessibleStatus(GameStatus* status) : QAccessibleObject(status), status_(status) {}

QAccessibleInterface* AccessibleStatus::parent() const {
  return QAccessible::queryAccessibleInterface(&status_->Form());
}

QAccessibleInterface* AccessibleStatus::child(int index) const {
  return QAccessible::queryAccessibleInterface(status_->Held().value(index));
}

int AccessibleStatus::childCount() const { return static_cast<int>(status_->Held().size()); }

int AccessibleStatus::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(status_->Held().indexOf(child->object()));
}

QString AccessibleStatus::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? status_->Text() : QString();
}

QAccessible::State AccessibleStatus::state() const {
  QAccessible::State state;
  state.readOnly = true;
  return state;
}

QRect AccessibleStatus::rect() const { return StatusRect(*status_); }

AccessibleNewsItem::AccessibleNewsItem(NewsItem* item) : QAccessibleObject(item), item_(item) {}

QAccessibleInterface* AccessibleNewsItem::parent() const {
  return QAccessible::queryAccessibleInterface(item_->parent());
}

QAccessibleInterface* AccessibleNewsItem::child(int index) const {
  if (index != 0) return nullptr;
  return label_.Get(0, [this] { return new AccessibleNewsText(*this); });
}

int AccessibleNewsItem::indexOfChild(const QAccessibleInterface* child) const { return label_.IndexOf(child); }

QAccessible::State AccessibleNewsItem::state() const {
  QAccessible::State state;
  state.invisible = !item_->Shown();
  state.readOnly = true;
  return state;
}

QRect AccessibleNewsItem::rect() const { return StatusRect(StatusOf(*item_)); }

}  // namespace zumeko
