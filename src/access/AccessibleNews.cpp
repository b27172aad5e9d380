#include "access/AccessibleNews.h"

#include <QWidget>

#include "access/ScreenReaderNews.h"
#include "artwork/Layout.h"

namespace zumeko {
namespace {

// The status's place: the strip below the board, a line of its own.
constexpr Rect kStatusPlace{kBoardRect.left, kBoardRect.top + kBoardRect.height, kBoardRect.width,
                            kClientHeight - (kBoardRect.top + kBoardRect.height)};
static_assert(kStatusPlace.height > 0, "the window has room below the board");

QRect StatusRect(const ScreenReaderNews& news) {
  const QWidget& form = news.Form();
  return {form.mapToGlobal(QPoint(kStatusPlace.left, kStatusPlace.top)),
          QSize(kStatusPlace.width, kStatusPlace.height)};
}

// The text of a piece of news, as the label inside its notification.
class AccessibleNewsText final : public QAccessibleInterface {
 public:
  explicit AccessibleNewsText(const AccessibleNewsItem& item) : item_(item) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return item_.window(); }
  QAccessibleInterface* parent() const override { return const_cast<AccessibleNewsItem*>(&item_); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? item_.Item().Text() : QString();
  }
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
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

AccessibleStatus::AccessibleStatus(GameStatus* status, const ScreenReaderNews& news)
    : QAccessibleObject(status), status_(status), news_(news) {}

QAccessibleInterface* AccessibleStatus::parent() const { return QAccessible::queryAccessibleInterface(&news_.Form()); }

QAccessibleInterface* AccessibleStatus::child(int index) const {
  const QObjectList items = news_.ItemsInOrder();
  return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
}

int AccessibleStatus::childCount() const { return static_cast<int>(news_.ItemsInOrder().size()); }

int AccessibleStatus::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(news_.ItemsInOrder().indexOf(child->object()));
}

QString AccessibleStatus::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? status_->Text() : QString();
}

QAccessible::State AccessibleStatus::state() const {
  QAccessible::State state;
  state.readOnly = true;
  return state;
}

QRect AccessibleStatus::rect() const { return StatusRect(news_); }

AccessibleNewsItem::AccessibleNewsItem(NewsItem* item, const ScreenReaderNews& news)
    : QAccessibleObject(item), item_(item), news_(news) {}

AccessibleNewsItem::~AccessibleNewsItem() {
  if (label_id_ != 0) QAccessible::deleteAccessibleInterface(label_id_);
}

QAccessibleInterface* AccessibleNewsItem::parent() const {
  return QAccessible::queryAccessibleInterface(news_.StatusObject());
}

QAccessibleInterface* AccessibleNewsItem::child(int index) const {
  if (index != 0) return nullptr;
  auto& self = const_cast<AccessibleNewsItem&>(*this);  // Qt passes interfaces around non-const
  if (label_id_ == 0) self.label_id_ = QAccessible::registerAccessibleInterface(new AccessibleNewsText(*this));
  return QAccessible::accessibleInterface(label_id_);
}

int AccessibleNewsItem::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && label_id_ != 0 && child == QAccessible::accessibleInterface(label_id_) ? 0 : -1;
}

QAccessible::State AccessibleNewsItem::state() const {
  QAccessible::State state;
  state.invisible = !item_->Shown();
  state.readOnly = true;
  return state;
}

QRect AccessibleNewsItem::rect() const { return StatusRect(news_); }

}  // namespace zumeko
