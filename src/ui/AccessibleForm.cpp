#include "ui/AccessibleForm.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <optional>

#include "ui/AccessibleBoard.h"
#include "ui/AccessibleMarker.h"
#include "ui/AccessibleNewGameButton.h"
#include "ui/AccessibleNews.h"
#include "ui/Layout.h"
#include "ui/Picture.h"
#include "ui/ScreenReaderNews.h"
#include "ui/TForm1.h"

namespace zumeko {
namespace {

bool IsRead(Component::Kind kind) {
  switch (kind) {
    case Component::Kind::Marker:
    case Component::Kind::BoardPicture:
    case Component::Kind::Banner:
    case Component::Kind::ScoreLabel:
    case Component::Kind::NewGameButton:
      return true;
    case Component::Kind::Disc:
    case Component::Kind::ScoreIcon:
      return false;
  }
  return false;
}

// The window, with its title: its readable components in creation order,
// then the status and the pieces of news. Listed when asked for, since the
// window is asked for its interface already while it is being built.
class AccessibleForm final : public QAccessibleWidget {
 public:
  explicit AccessibleForm(TForm1* form) : QAccessibleWidget(form, QAccessible::Window), form_(form) {}

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    return QAccessible::queryAccessibleInterface(Children().value(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child->object()));
  }

 private:
  QObjectList Children() const {
    QObjectList children;
    for (const Placement& placement : kLayout) {
      if (IsRead(placement.component.kind())) children.append(form_->WidgetOf(placement.component));
    }
    children.append(form_->findChild<GameStatus*>(QString(), Qt::FindDirectChildrenOnly));
    for (NewsItem* item : form_->findChildren<NewsItem*>(QString(), Qt::FindDirectChildrenOnly)) children.append(item);
    return children;
  }

  TForm1* form_;
};

std::optional<Component> ComponentOf(const TForm1& form, const QObject* object) {
  for (const Placement& placement : kLayout) {
    if (form.WidgetOf(placement.component) == object) return placement.component;
  }
  return std::nullopt;
}

// Asked once for each object a reader meets, with the name of each class
// it derives from in turn; nothing here depends on that name.
QAccessibleInterface* CreateInterface(const QString& /*class_name*/, QObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* form = qobject_cast<TForm1*>(object)) return new AccessibleForm(form);
  if (auto* item = qobject_cast<NewsItem*>(object)) return new AccessibleNewsItem(item);
  if (auto* status = qobject_cast<GameStatus*>(object)) return new AccessibleStatus(status);
  const auto* form = qobject_cast<const TForm1*>(object->parent());
  const std::optional<Component> component = form == nullptr ? std::nullopt : ComponentOf(*form, object);
  if (!component) return nullptr;
  switch (component->kind()) {
    case Component::Kind::Marker:
      return new AccessibleMarker(qobject_cast<Picture*>(object), component->side(), form->State());
    case Component::Kind::BoardPicture:
      return new AccessibleBoard(qobject_cast<QWidget*>(object), form->State().Board);
    case Component::Kind::NewGameButton:
      return new AccessibleNewGameButton(qobject_cast<QAbstractButton*>(object));
    default:
      return nullptr;  // Qt's own interface
  }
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
