#include "ui/AccessibleInterfaces.h"

#include <QAbstractButton>
#include <QAccessible>

#include "ui/AccessibleBoard.h"
#include "ui/AccessibleForm.h"
#include "ui/AccessibleMarker.h"
#include "ui/AccessibleNewGameButton.h"
#include "ui/AccessibleNews.h"
#include "ui/Picture.h"
#include "ui/ReadableWindow.h"
#include "ui/ScreenReaderNews.h"

namespace zumeko {
namespace {

// How a reader reads each kind of component: whether the window lists it,
// and the interface it is read through (none: Qt's own, as for the labels).
struct Reading {
  bool listed;
  QAccessibleInterface* (*make)(QObject* object, Component component, const ReadableWindow& window);
};

Reading ReadingOf(Component::Kind kind) {
  switch (kind) {
    case Component::Kind::Marker:
      return {true, [](QObject* object, Component component, const ReadableWindow& window) -> QAccessibleInterface* {
                return new AccessibleMarker(qobject_cast<Picture*>(object), component.side(), window.State());
              }};
    case Component::Kind::BoardPicture:
      return {true,
              [](QObject* object, Component /*component*/, const ReadableWindow& window) -> QAccessibleInterface* {
                return new AccessibleBoard(qobject_cast<QWidget*>(object), window.State().Board);
              }};
    case Component::Kind::NewGameButton:
      return {true,
              [](QObject* object, Component /*component*/, const ReadableWindow& /*window*/) -> QAccessibleInterface* {
                return new AccessibleNewGameButton(qobject_cast<QAbstractButton*>(object));
              }};
    case Component::Kind::Banner:
    case Component::Kind::ScoreLabel:
      return {true, nullptr};
    case Component::Kind::Disc:
    case Component::Kind::ScoreIcon:
      return {false, nullptr};
  }
  return {false, nullptr};
}

bool Listed(Component::Kind kind) { return ReadingOf(kind).listed; }

// Asked once for each object a reader meets, with the name of each class
// it derives from in turn; nothing here depends on that name.
QAccessibleInterface* CreateInterface(const QString& /*class_name*/, QObject* object) {
  if (object == nullptr) return nullptr;
  if (const auto* window = dynamic_cast<const ReadableWindow*>(object)) {
    return new AccessibleForm(qobject_cast<QWidget*>(object), *window, Listed);
  }
  if (auto* item = qobject_cast<NewsItem*>(object)) return new AccessibleNewsItem(item);
  if (auto* status = qobject_cast<GameStatus*>(object)) return new AccessibleStatus(status);
  const auto* window = dynamic_cast<const ReadableWindow*>(object->parent());
  const std::optional<Component> component = window == nullptr ? std::nullopt : window->ComponentOf(object);
  if (!component) return nullptr;
  const Reading reading = ReadingOf(component->kind());
  return reading.make == nullptr ? nullptr : reading.make(object, *component, *window);
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(CreateInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace zumeko
