#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "access/Phrases.h"
#include "model/Component.h"
#include "model/GameState.h"
#include "ui/FormListener.h"
#include "ui/ReadableWindow.h"

namespace zumeko {

// One piece of news for a screen reader, shown while it is the latest. Each
// piece has an object of its own, which keeps its text until well after a
// reader has read it: readers read a notification's text when they come to
// its event, so one object told anew meanwhile would lose news.
class NewsItem final : public QObject {
  Q_OBJECT

 public:
  explicit NewsItem(QObject* parent) : QObject(parent) {}

  const QString& Text() const { return text_; }
  bool Shown() const { return shown_; }
  // Shows the piece with its text, and tells readers.
  void Tell(const QString& text);
  // The piece is no longer the latest: it is hidden, its text kept.
  void Withdraw();

 private:
  QString text_;
  bool shown_ = false;
};

// The window's status, always shown to screen readers: the last move of each
// side, whose turn it is or the result, and the score.
class GameStatus final : public QObject {
  Q_OBJECT

 public:
  GameStatus(const GameState& state, QObject* parent);

  QString Text() const;
  // A disc of `side` has landed.
  void Landed(Side side, int column, int row);
  // A new game has begun: no moves yet.
  void Clear() { last_moves_.clear(); }
  // Tells readers when the text has changed since it was last told.
  void Update();

 private:
  const GameState& state_;
  std::vector<LastMove> last_moves_;  // the latest first, one for each side at most
  QString told_;
};

// What the window tells a screen reader beyond what its widgets report by
// themselves, each as a piece of news: every disc that lands, with its
// column and row; a new game; the user's own press that makes no move, and
// why; the end of a game, with the four and the score; the column under the
// keyboard's cursor and what it holds, whenever the cursor moves, the board
// gets the keyboard or a game begins; which keys do what. Also keeps the status up
// to date, tells the board table of its cells written and emptied, and moves
// the table's focused cell with the cursor, before that turn's news: a reader
// that moves its focus stops showing the news in braille. It listens to the
// window for as long as it lives, and owns the status and the pieces of news.
class ScreenReaderNews final : public QObject, public FormListener {
  Q_OBJECT

 public:
  static constexpr std::size_t kItems = 8;

  // `form` is the window's widget, read through `window`.
  ScreenReaderNews(ReadableWindow& window, QWidget& form);
  ~ScreenReaderNews() override;

  ScreenReaderNews(const ScreenReaderNews&) = delete;
  ScreenReaderNews& operator=(const ScreenReaderNews&) = delete;

  void HandlerEnded() override;
  void PressHandled(Component target, std::optional<Refusal> refusal) override;
  void CursorMoved(int column) override;
  // Told after Qt has told of the board itself, so that readers come to rest
  // on the cursor's cell.
  void BoardFocused() override;
  void HelpAsked() override;

  QWidget& Form() const { return form_; }
  QObject* StatusObject() const { return status_; }
  // The pieces of news, oldest first.
  std::array<const NewsItem*, kItems> Items() const;
  // The pieces of news in one order for ever, as the status lists them.
  QObjectList ItemsInOrder() const;
  // What the window lists as its own child for a reader, after its
  // components: the status.
  QObjectList Listed() const { return {status_}; }

 private:
  void Tell(const QString& text);
  // The table's child that is the cursor's cell while the board has the
  // keyboard; else -1.
  int CursorCell() const;
  // Tells readers of the cursor's cell, if the board has the keyboard.
  void FocusCursorCell();
  // Focuses the cursor's cell and tells what its column holds: when the
  // cursor moves, and when the board gets the keyboard, at the start too.
  void TellCursor();

  ReadableWindow& window_;
  QWidget& form_;
  GameState reported_;
  GameStatus* status_;                     // a child
  std::array<NewsItem*, kItems> items_{};  // children
  std::size_t next_ = 0;                   // the item the next news goes to, also the oldest
  NewsItem* latest_ = nullptr;
  int focused_child_ = -1;  // the table's cell readers were last told of
  bool new_game_ = false;   // a new game's press has had its turn, and its handler runs
};

}  // namespace zumeko
