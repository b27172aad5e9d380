#include "access/ScreenReaderNews.h"

#include <QAccessible>
#include <QWidget>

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
  Report(this, QAccessible::NameChanged);
  Report(this, QAccessible::ObjectShow);
}

GameStatus::GameStatus(const GameState& state, QObject* parent)
    : QObject(parent), state_(state), told_(StatusText(state)) {
  setObjectName(QStringLiteral("Status"));
}

QString GameStatus::Text() const { return StatusText(state_); }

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

void ScreenReaderNews::Tell(const QString& text) {
  NewsItem* item = items_[next_];
  next_ = (next_ + 1) % kItems;
  item->Tell(text);
}

QObjectList ScreenReaderNews::Listed() const {
  QObjectList listed{status_};
  for (NewsItem* item : items_) listed.append(item);
  return listed;
}

void ScreenReaderNews::HandlerEnded() {
  const GameState& state = window_.State();
  const GameState previous = std::exchange(reported_, state);
  QWidget* board_picture = window_.WidgetOf(Component::BoardPicture());
  QAccessibleTableInterface* table =
      QAccessible::isActive() ? QAccessible::queryAccessibleInterface(board_picture)->tableInterface() : nullptr;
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
      Tell(LandedNews(code == kPlayerDisc ? Side::Player : Side::Computer, column, row));
    }
  }
  // Only a new game empties cells, and it empties all of them.
  if (emptied && table != nullptr) {
    QAccessibleTableModelChangeEvent reset(board_picture, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
  if (previous.GameActive && !state.GameActive) Tell(ResultNews(state));
  status_->Update();
}

void ScreenReaderNews::PressHandled(Component target, std::optional<Refusal> refusal) {
  if (target == Component::NewGameButton()) {
    Tell(kNewGameNews);
  } else if (refusal && *refusal != Refusal::NotShown) {
    Tell(RefusalNews(*refusal == Refusal::GameOver, target.column()));
  }
}

void ScreenReaderNews::CursorMoved(int column) { Tell(ColumnNews(window_.State().Board, column)); }

}  // namespace zumeko
