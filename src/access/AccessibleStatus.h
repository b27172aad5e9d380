#pragma once

#include <QAccessibleObject>

#include "access/AccessibleLeaf.h"
#include "access/RegisteredParts.h"

namespace zumeko {

class GameStatus;
class NewsItem;

// The status as a screen reader finds it: a status bar, always shown, named
// after the status ("Ik, kolom 3, rij 6. Jij bent aan zet. Jij 0, Ik 0"), so
// that a reader's review of the window and its "read status bar" find it.
// It stands on a line of its own at the foot of the window, below the board,
// and holds the pieces of news shown inside it.
class AccessibleStatus final : public QAccessibleObject {
 public:
  explicit AccessibleStatus(GameStatus* status);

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
};

// A piece of news as a screen reader finds it: a notification with no name
// and one label, which holds the text. Readers leave out a label that only
// repeats the notification's name. It stands where the status does.
class AccessibleNewsItem final : public QAccessibleObject {
 public:
  explicit AccessibleNewsItem(NewsItem* item);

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
  RegisteredParts<1> label_;
};

}  // namespace zumeko
