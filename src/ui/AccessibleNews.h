#pragma once

#include <QAccessibleObject>

namespace zumeko {

class GameStatus;
class NewsItem;

// An object of the window with no widget and no children, read as a child
// of the window.
class AccessibleWindowPart : public QAccessibleObject {
 public:
  explicit AccessibleWindowPart(QObject* object) : QAccessibleObject(object) {}

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

// A piece of news as a screen reader finds it: a notification with no place
// on the screen, shown once it has something to tell.
class AccessibleNewsItem final : public AccessibleWindowPart {
 public:
  explicit AccessibleNewsItem(NewsItem* item);

  QString text(QAccessible::Text type) const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  NewsItem* item_;
};

// The status as a screen reader finds it: a status bar across the top of the
// window, always shown, so that a reader's review of the window and its
// "where am I" find it.
class AccessibleStatus final : public AccessibleWindowPart {
 public:
  explicit AccessibleStatus(GameStatus* status);

  QString text(QAccessible::Text type) const override;
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  GameStatus* status_;
};

}  // namespace zumeko
