#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <utility>

namespace zumeko {

// The window's status, always shown to screen readers: the last move of each
// side, whose turn it is or the result, and the score. A reader's "read
// status bar" reads it, with what the news shows inside it.
class GameStatus final : public QObject {
  Q_OBJECT

 public:
  GameStatus(QWidget& form, QString text, QObject* parent);

  QWidget& Form() const { return form_; }
  const QString& Text() const { return text_; }
  // Shows `text` in place of the status before, and tells readers.
  void Tell(const QString& text);

  // What the status holds, in one order for ever: the pieces of news that
  // are shown inside it, put there by whoever tells them.
  const QObjectList& Held() const { return held_; }
  void Hold(QObjectList objects) { held_ = std::move(objects); }

 private:
  QWidget& form_;
  QString text_;
  QObjectList held_;
};

}  // namespace zumeko
