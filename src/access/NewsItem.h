#pragma once

#include <QObject>
#include <QString>

namespace zumeko {

// One piece of news for a screen reader, shown while it is the latest, where
// news is a notification (Qt before 6.8). Each piece has an object of its
// own, which keeps its text until well after a reader has read it: readers
// read a notification's text when they come to its event, so one object
// shown anew meanwhile would lose news.
class NewsItem final : public QObject {
  Q_OBJECT

 public:
  explicit NewsItem(QObject* parent) : QObject(parent) {}

  const QString& Text() const { return text_; }
  bool Shown() const { return shown_; }
  // Shows the piece with its text, and tells readers.
  void Show(const QString& text);
  // The piece is no longer the latest: it is hidden, its text kept.
  void Withdraw();

 private:
  QString text_;
  bool shown_ = false;
};

}  // namespace zumeko
