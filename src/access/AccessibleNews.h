#pragma once

#include <QAccessibleObject>

namespace zumeko {

class GameStatus;
class NewsItem;
class ScreenReaderNews;

// The status as a screen reader finds it: a status bar, always shown, named
// after the status ("Ik, kolom 3, rij 6. Jij bent aan zet. Jij 0, Ik 0"), so
// that a reader's review of the window and its "read status bar" find it.
// It stands on a line of its own at the foot of the window, below the board,
// and holds the pieces of news: news inside a status bar is read without the
// word "notification" before it.
class AccessibleStatus final : public QAccessibleObject {
 public:
  AccessibleStatus(GameStatus* status, const ScreenReaderNews& news);

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text type) const override;
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  GameStatus* status_;
  const ScreenReaderNews& news_;
};

// A piece of news as a screen reader finds it: a notification with no name
// and one label, which holds the text. Readers show a notification in braille
// from its labels, and leave out a label that only repeats the notification's
// name. Only the latest piece is shown; it stands where the status does.
class AccessibleNewsItem final : public QAccessibleObject {
 public:
  AccessibleNewsItem(NewsItem* item, const ScreenReaderNews& news);
  ~AccessibleNewsItem() override;

  AccessibleNewsItem(const AccessibleNewsItem&) = delete;
  AccessibleNewsItem& operator=(const AccessibleNewsItem&) = delete;

  const NewsItem& Item() const { return *item_; }

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text /*type*/) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  NewsItem* item_;
  const ScreenReaderNews& news_;
  QAccessible::Id label_id_ = 0;  // made when first asked for, owned through the registry
};

}  // namespace zumeko
