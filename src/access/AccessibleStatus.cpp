/*
 * Answers a reader's questions from the GameStatus as it is at that moment: its text gives the
 * name, its window the parent and the place on the screen. Children, their count and their indexes
 * all come from the one list of its QObject children, so the three agree.
 */
#include "access/AccessibleStatus.h"

#include "access/GameStatus.h"
#include "access/ScreenRect.h"
#include "artwork/Layout.h"

namespace zumeko {
namespace {

// The status's place: the strip below the board, a line of its own.
constexpr Rect kStatusPlace{kBoardRect.left, kBoardRect.top + kBoardRect.height, kBoardRect.width,
                            kClientHeight - (kBoardRect.top + kBoardRect.height)};
static_assert(kStatusPlace.height > 0, "the window has room below the board");

}  // namespace

AccessibleStatus::AccessibleStatus(GameStatus* status) : QAccessibleObject(status), status_(status) {}

QAccessibleInterface* AccessibleStatus::parent() const {
  return QAccessible::queryAccessibleInterface(&status_->Window());
}

QAccessibleInterface* AccessibleStatus::child(int index) const {
  // An index outside the list gives a null object, for which Qt returns a null interface.
  return QAccessible::queryAccessibleInterface(status_->children().value(index));
}

int AccessibleStatus::childCount() const { return static_cast<int>(status_->children().size()); }

int AccessibleStatus::indexOfChild(const QAccessibleInterface* child) const {
  // Found by the object behind the interface, not by the interface's own address.
  return child == nullptr ? -1 : static_cast<int>(status_->children().indexOf(child->object()));
}

QString AccessibleStatus::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? status_->Text() : QString();
}

QAccessible::State AccessibleStatus::state() const {
  QAccessible::State state;
  state.readOnly = true;
  return state;
}

QRect AccessibleStatus::rect() const { return ScreenRect(status_->Window(), kStatusPlace); }

}  // namespace zumeko
