#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace zumeko {

// The window's status, always shown to screen readers: the last move of each
// side, whose turn it is or the result, and the score. A reader's "read
// status bar" reads it, with what is shown inside it: its children.
class GameStatus final : public QObject {
  Q_OBJECT

 public:
  GameStatus(QWidget& window, QString text, QObject* parent);

  QWidget& Window() const { return window_; }
  const QString& Text() const { return text_; }
  // The status becomes `text`, and readers are told of its new name.
  void Rename(const QString& text);

 private:
  QWidget& window_;
  QString text_;
};

}  // namespace zumeko
