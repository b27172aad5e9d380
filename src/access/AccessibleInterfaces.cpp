#include "access/AccessibleInterfaces.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QLabel>

#include "access/AccessibleLeaf.h"
#include "access/AccessibleNewGameButton.h"
#include "access/AccessibleScore.h"
#include "access/AccessibleStatus.h"
#include "access/AccessibleWindow.h"
#include "access/GameStatus.h"
#include "access/NewsRoute.h"
#include "ui/ReadableWindow.h"

namespace zumeko {
namespace {

using MakeInterface = QAccessibleInterface* (*)(QObject*, Component, ReadableWindow&);

// A widget of the window that a reader never meets: a disc picture, a score
// icon, the cursor's frame, the board's picture and the markers, which the
// window's parts stand for. Qt would read it as a filler and tell readers of
// every time it is shown or hidden, some twenty times a move; an interface
// that is not valid tells nothing.
class AccessibleUnlisted final : public AccessibleLeaf<QAccessibleObject> {
 public:
  explicit AccessibleUnlisted(QObject* object) : AccessibleLeaf(object) {}

  bool isValid() const override { return false; }
  QAccessibleInterface* parent() const override { return nullptr; }
  QString text(QAccessible::Text /*type*/) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::NoRole; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    return state;
  }
};

// How a reader reads each kind of component: whether the window lists it,
// and the interface it is read through (none: Qt's own, as for the banners).
struct Reading {
  bool listed;
  MakeInterface make;
};

Reading ReadingOf(Component::Kind kind) {
  switch (kind) {
    case Component::Kind::NewGameButton:
      return {true, [](QObject* object, Component /*component*/, ReadableWindow& window) -> QAccessibleInterface* {
                return new AccessibleNewGameButton(qobject_cast<QAbstractButton*>(object), window);
              }};
    case Component::Kind::ScoreLabel:
      return {true, [](QObject* object, Component component, ReadableWindow& /*window*/) -> QAccessibleInterface* {
                return new AccessibleScore(qobject_cast<QLabel*>(object), component.side());
              }};
    case Component::Kind::Banner:
      return {true, nullptr};
    // Each column's two markers are read as one button, and the board's
    // picture as a table, which the window lists.
    case Component::Kind::BoardPicture:
    case Component::Kind::Marker:
    case Component::Kind::Disc:
    case Component::Kind::ScoreIcon:
      return {false, nullptr};
  }
  return {false, nullptr};
}

// Asked once for each object a reader meets, with the name of each class
// it derives from in turn; nothing here depends on that name.
QAccessibleInterface* CreateInterface(const QString& /*class_name*/, QObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* window = dynamic_cast<ReadableWindow*>(object)) {
    return new AccessibleWindow(qobject_cast<QWidget*>(object), *window);
  }
  if (auto* status = qobject_cast<GameStatus*>(object)) return new AccessibleStatus(status);
  if (QAccessibleInterface* news = NewsRoute::InterfaceOf(object)) return news;
  auto* window = dynamic_cast<ReadableWindow*>(object->parent());
  if (window == nullptr) return nullptr;
  const std::optional<Component> component = window->ComponentOf(object);
  const Reading reading = component ? ReadingOf(component->kind()) : Reading{false, nullptr};
  if (!reading.listed) return object->isWidgetType() ? new AccessibleUnlisted(object) : nullptr;
  return reading.make == nullptr ? nullptr : reading.make(object, *component, *window);
}

}  // namespace

bool IsListed(Component::Kind kind) { return ReadingOf(kind).listed; }

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace zumeko
