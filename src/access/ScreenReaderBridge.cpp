/*
 * Turns what happens in the window into accessibility events. Each listener call wraps its facts
 * in a happening and hands it to Hear, which narrates it against the remembered state and a fresh
 * view of the window, then passes the result to Tell. The memory carries over from one happening
 * to the next.
 */
#include "access/ScreenReaderBridge.h"

#include <QAccessible>

#include "access/AccessibleBoard.h"
#include "access/AccessibleWindow.h"
#include "ui/Utf8.h"

namespace zumeko {

// The members' declared order matters: View reads window_, the status takes its first text from
// memory_, and route_ needs the status.
ScreenReaderBridge::ScreenReaderBridge(ReadableWindow& window, QWidget& widget)
    : window_(window),
      memory_(FirstMemory(View())),
      status_(new GameStatus(widget, FromUtf8(memory_.status), this)),
      route_(*status_) {
  setObjectName(QStringLiteral("ScreenReaderBridge"));
  window_.Listen(*this);
}

ScreenReaderBridge::~ScreenReaderBridge() { window_.StopListening(); }

WindowView ScreenReaderBridge::View() const {
  return {window_.State(), window_.CursorColumn(), window_.WidgetOf(Component::BoardPicture())->hasFocus()};
}

void ScreenReaderBridge::Hear(const Happening& happening) {
  Narrated narrated = Narrate(memory_, View(), happening);
  // Stored before telling, so that a happening heard while Tell runs is narrated against the new
  // memory.
  memory_ = std::move(narrated.memory);
  Tell(narrated.narration);
}

void ScreenReaderBridge::Tell(const Narration& narration) {
  // The window's interface is the bridge's, as BridgedWindow makes sure.
  auto* window_interface = static_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(&status_->Window()));
  for (const Cell cell : narration.renamed) {
    QAccessibleEvent renamed(window_interface->Board()->Cell(cell.column, cell.row), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  if (narration.focus_column) {
    QAccessibleEvent focus(window_interface->ColumnButton(*narration.focus_column), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  for (const std::string& news : narration.news) route_.Announce(FromUtf8(news));
  if (narration.status) status_->Rename(FromUtf8(*narration.status));
}

void ScreenReaderBridge::HandlerEnded() { Hear(HandlerEnd{}); }

void ScreenReaderBridge::PressHandled(Component target, std::optional<Refusal> refusal) {
  Hear(HandledPress{target, refusal});
}

void ScreenReaderBridge::CursorMoved() { Hear(CursorMove{}); }

void ScreenReaderBridge::BoardFocused() {
  // The view is read when the queued call runs, not now; Qt drops the call if the bridge is
  // destroyed first.
  QMetaObject::invokeMethod(this, &ScreenReaderBridge::HearBoardFocus, Qt::QueuedConnection);
}

void ScreenReaderBridge::HelpAsked() { Hear(HelpRequest{}); }

void ScreenReaderBridge::SoundSwitched(SoundSetting now) { Hear(SoundSwitch{now}); }

}  // namespace zumeko
