#include "access/ScreenReaderNews.h"

#include <QAccessible>
#include <QWidget>

#include "access/AccessibleBoard.h"
#include "access/Phrases.h"

namespace zumeko {
namespace {

// Without a reader listening, events go nowhere; what they would tell is kept
// all the same, so that a reader that comes later finds it.
void Report(QObject* object, QAccessible::Event type) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(object, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void NewsItem::Tell(const QString& text) {
  text_ = text;
  shown_ = true;
  Report(this, QAccessible::ObjectShow);
}

void NewsItem::Withdraw() {
  if (!shown_) return;
  shown_ = false;
  Report(this, QAccessible::ObjectHide);
}

GameStatus::GameStatus(const GameState& state, QObject* parent) : QObject(parent), state_(state), told_(Text()) {
  setObjectName(QStringLiteral("Status"));
}

QString GameStatus::Text() const { return StatusText(state_, last_moves_); }

void GameStatus::Landed(Side side, int column, int row) {
  std::erase_if(last_moves_, [side](const LastMove& move) { return move.side == side; });
  last_moves_.insert(last_moves_.begin(), {side, column, row});
}

void GameStatus::Update() {
  QString text = Text();
  if (text == told_) return;
  told_ = std::move(text);
  Report(this, QAccessible::NameChanged);
}

ScreenReaderNews::ScreenReaderNews(ReadableWindow& window, QWidget& form)
    : window_(window), form_(form), reported_(window.State()), status_(new GameStatus(window.State(), this)) {
  setObjectName(QStringLiteral("News"));
  for (std::size_t index = 0; index < items_.size(); ++index) {
    items_[index] = new NewsItem(this);
    items_[index]->setObjectName(QStringLiteral("News%1").arg(index + 1));
  }
  window_.Listen(*this);
}

ScreenReaderNews::~ScreenReaderNews() { window_.StopListening(); }

std::array<const NewsItem*, ScreenReaderNews::kItems> ScreenReaderNews::Items() const {
  std::array<const NewsItem*, kItems> oldest_first{};
  for (std::size_t index = 0; index < kItems; ++index) oldest_first[index] = items_[(next_ + index) % kItems];
  return oldest_first;
}

QObjectList ScreenReaderNews::ItemsInOrder() const { return {items_.begin(), items_.end()}; }

void ScreenReaderNews::Tell(const QString& text) {
  if (latest_ != nullptr) latest_->Withdraw();
  latest_ = items_[next_];
  next_ = (next_ + 1) % kItems;
  latest_->Tell(text);
}

int ScreenReaderNews::CursorCell() const {
  QWidget* board = window_.WidgetOf(Component::BoardPicture());
  const auto* table = dynamic_cast<const AccessibleBoard*>(QAccessible::queryAccessibleInterface(board));
  return table == nullptr ? -1 : table->FocusedChild();
}

void ScreenReaderNews::FocusCursorCell() {
  QWidget* board = window_.WidgetOf(Component::BoardPicture());
  focused_child_ = CursorCell();
  if (focused_child_ < 0 || !QAccessible::isActive()) return;
  QAccessibleEvent focus(board, QAccessible::Focus);
  focus.setChild(focused_child_);
  QAccessible::updateAccessibility(&focus);
}

void ScreenReaderNews::TellCursor() {
  FocusCursorCell();
  Tell(ColumnNews(window_.State().Board, window_.CursorColumn()));
}

void ScreenReaderNews::HandlerEnded() {
  const GameState& state = window_.State();
  const GameState previous = std::exchange(reported_, state);
  QWidget* board_picture = window_.WidgetOf(Component::BoardPicture());
  QAccessibleTableInterface* table =
      QAccessible::isActive() ? QAccessible::queryAccessibleInterface(board_picture)->tableInterface() : nullptr;
  std::vector<LastMove> landed;
  bool emptied = false;
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const CellCode code = state.Board.At(column, row);
      if (code == previous.Board.At(column, row)) continue;
      if (code == kEmptyCell) {
        emptied = true;
        continue;
      }
      if (table != nullptr) {
        QAccessibleEvent written(table->cellAt(row - 1, column - 1), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&written);
      }
      landed.push_back({code == kPlayerDisc ? Side::Player : Side::Computer, column, row});
    }
  }
  // Only a new game empties cells, and it empties all of them.
  if (emptied && table != nullptr) {
    QAccessibleTableModelChangeEvent reset(board_picture, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }

  // The focus first: moved after the news, it would take the news off a
  // braille display at once. A new game names the cursor's cell again.
  const bool new_game = std::exchange(new_game_, false);
  if (new_game || CursorCell() != focused_child_) FocusCursorCell();

  if (new_game) {
    status_->Clear();
    Tell(kNewGameNews);
    Tell(ColumnNews(state.Board, window_.CursorColumn()));
  }
  for (const LastMove& move : landed) {
    status_->Landed(move.side, move.column, move.row);
    Tell(LandedNews(move.side, move.column, move.row));
  }
  if (previous.GameActive && !state.GameActive) Tell(ResultNews(state));
  status_->Update();
}

void ScreenReaderNews::PressHandled(Component target, std::optional<Refusal> refusal) {
  if (target == Component::NewGameButton()) {
    new_game_ = true;
  } else if (refusal && *refusal != Refusal::NotShown) {
    Tell(RefusalNews(*refusal == Refusal::GameOver, target.column()));
  }
}

void ScreenReaderNews::CursorMoved(int /*column*/) { TellCursor(); }

void ScreenReaderNews::BoardFocused() {
  QMetaObject::invokeMethod(this, &ScreenReaderNews::TellCursor, Qt::QueuedConnection);
}

void ScreenReaderNews::HelpAsked() { Tell(kHelpText); }

}  // namespace zumeko
