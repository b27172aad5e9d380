#include "access/AccessibleNewsItem.h"

#include "access/AccessibleLeaf.h"
#include "access/NewsItem.h"

namespace zumeko {
namespace {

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

}  // namespace zumeko
