#include "access/ScreenReaderNews.h"

#include <QAccessible>

#include "access/AccessibleBoard.h"
#include "access/AccessibleForm.h"
#include "ui/Utf8.h"

namespace zumeko {

ScreenReaderNews::ScreenReaderNews(ReadableWindow& window, QWidget& form)
    : window_(window),
      memory_(FirstMemory(View())),
      status_(new GameStatus(form, FromUtf8(memory_.status), this)),
      route_(*status_) {
  setObjectName(QStringLiteral("News"));
  window_.Listen(*this);
}

ScreenReaderNews::~ScreenReaderNews() { window_.StopListening(); }

WindowView ScreenReaderNews::View() const {
  return {window_.State(), window_.CursorColumn(), window_.WidgetOf(Component::BoardPicture())->hasFocus()};
}

void ScreenReaderNews::Narrate(const Happening& happening) {
  Narrated narrated = zumeko::Narrate(memory_, View(), happening);
  memory_ = std::move(narrated.memory);
  Tell(narrated.narration);
}

void ScreenReaderNews::Tell(const Narration& narration) {
  // The window's interface is the bridge's, as BridgedForm makes sure.
  auto* form = static_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(&status_->Form()));
  for (const Cell cell : narration.renamed) {
    QAccessibleEvent renamed(form->Board()->Cell(cell.column, cell.row), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  if (narration.focus_column) {
    QAccessibleEvent focus(form->ColumnButton(*narration.focus_column), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  for (const std::string& news : narration.news) route_.Tell(FromUtf8(news));
  if (narration.status) status_->Tell(FromUtf8(*narration.status));
}

void ScreenReaderNews::HandlerEnded() { Narrate(zumeko::HandlerEnded{}); }

void ScreenReaderNews::PressHandled(Component target, std::optional<Refusal> refusal) {
  Narrate(zumeko::PressHandled{target, refusal});
}

void ScreenReaderNews::CursorMoved() { Narrate(zumeko::CursorMoved{}); }

void ScreenReaderNews::BoardFocused() {
  QMetaObject::invokeMethod(this, &ScreenReaderNews::NarrateBoardFocused, Qt::QueuedConnection);
}

void ScreenReaderNews::HelpAsked() { Narrate(zumeko::HelpAsked{}); }

}  // namespace zumeko
