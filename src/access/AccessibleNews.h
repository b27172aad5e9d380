#pragma once

#include <QAccessibleObject>

namespace zumeko {

class GameStatus;
class NewsItem;

// An object of the screen-reader bridge with no widget and no children, read
// as a child of the window.
class AccessibleWindowPart : public QAccessibleObject {
 public:
  AccessibleWindowPart(QObject* object, QWidget& form) : QAccessibleObject(object), form_(form) {}

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

 protected:
  QWidget& form_;
};

// A piece of news as a screen reader finds it: a notification with no place
// on the screen, shown once it has something to tell.
class AccessibleNewsItem final : public AccessibleWindowPart {
 public:
  AccessibleNewsItem(NewsItem* item, QWidget& form);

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
  AccessibleStatus(GameStatus* status, QWidget& form);

  QString text(QAccessible::Text type) const override;
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  GameStatus* status_;
};

}  // namespace zumeko
