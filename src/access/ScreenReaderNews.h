#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "model/Component.h"
#include "model/GameState.h"
#include "ui/FormListener.h"
#include "ui/ReadableWindow.h"

namespace zumeko {

// One piece of news for a screen reader: a notification with no place on
// the screen, named after what it tells. Each piece has an object of its
// own, which keeps its text until well after a reader has read it: readers
// read a notification's name when they come to its event, so one object
// renamed meanwhile would lose news.
class NewsItem final : public QObject {
  Q_OBJECT

 public:
  explicit NewsItem(QObject* parent) : QObject(parent) {}

  const QString& Text() const { return text_; }
  void Tell(const QString& text);

 private:
  QString text_;
};

// The window's status, always shown to screen readers: whose turn it is, or
// the result, and the score ("Jij bent aan zet. Jij 0, Ik 0").
class GameStatus final : public QObject {
  Q_OBJECT

 public:
  GameStatus(const GameState& state, QObject* parent);

  QString Text() const;
  // Tells readers when the text has changed since it was last told.
  void Update();

 private:
  const GameState& state_;
  QString told_;
};

// What the window tells a screen reader beyond what its widgets report by
// themselves, each as a piece of news: every disc that lands, with its
// column and row; a new game; the user's own press that makes no move, and
// why; the end of a game, with the score; where the keyboard's column cursor
// has gone. Also keeps the status up to date, and tells the board table of
// its cells written and emptied. It listens to the window for as long as it
// lives, and owns the status and the pieces of news.
class ScreenReaderNews final : public QObject, public FormListener {
  Q_OBJECT

 public:
  static constexpr std::size_t kItems = 8;

  // `form` is the window's widget, read through `window`.
  ScreenReaderNews(ReadableWindow& window, QWidget& form);
  ~ScreenReaderNews() override;

  ScreenReaderNews(const ScreenReaderNews&) = delete;
  ScreenReaderNews& operator=(const ScreenReaderNews&) = delete;

  // Reports how the game differs from when this was last called.
  void HandlerEnded() override;
  void PressHandled(Component target, std::optional<Refusal> refusal) override;
  void CursorMoved(int column) override;

  QWidget& Form() const { return form_; }
  // The pieces of news, oldest first.
  std::array<const NewsItem*, kItems> Items() const;
  // What the window lists as its own children for a reader, after its
  // components: the status, then the pieces of news, always in one order.
  QObjectList Listed() const;

 private:
  void Tell(const QString& text);

  ReadableWindow& window_;
  QWidget& form_;
  GameState reported_;
  GameStatus* status_;                     // a child
  std::array<NewsItem*, kItems> items_{};  // children
  std::size_t next_ = 0;                   // the item the next news goes to, also the oldest
};

}  // namespace zumeko
