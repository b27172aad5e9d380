#include "ui/AccessibleForm.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <optional>

#include "ui/AccessibleBoard.h"
#include "ui/AccessibleMarker.h"
#include "ui/AccessibleNewGameButton.h"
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

// The window: its readable components in creation order, then the
// announcement. Listed when asked for, since the window is asked for its
// interface already while it is being built.
class AccessibleForm final : public QAccessibleWidget {
 public:
  explicit AccessibleForm(TForm1* form) : QAccessibleWidget(form), form_(form) {}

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
    children.append(form_->findChild<ScreenReaderNews*>());
    return children;
  }

  TForm1* form_;
};

// The announcement of the computer's move: a notification with no place on
// the screen, named after its latest news.
class AccessibleAnnouncement final : public QAccessibleObject {
 public:
  explicit AccessibleAnnouncement(ScreenReaderNews* news) : QAccessibleObject(news), news_(news) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(news_->parent()); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? news_->Announcement() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = news_->Announcement().isEmpty();
    state.readOnly = true;
    return state;
  }

 private:
  ScreenReaderNews* news_;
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
  if (auto* news = qobject_cast<ScreenReaderNews*>(object)) return new AccessibleAnnouncement(news);
  const auto* form = qobject_cast<const TForm1*>(object->parent());
  const std::optional<Component> component = form == nullptr ? std::nullopt : ComponentOf(*form, object);
  if (!component) return nullptr;
  switch (component->kind()) {
    case Component::Kind::Marker:
      return new AccessibleMarker(qobject_cast<Picture*>(object), component->side());
    case Component::Kind::BoardPicture:
      return new AccessibleBoard(qobject_cast<QWidget*>(object), form->State().Board);
    case Component::Kind::Banner:
      // Shown when a side wins, and spoken by readers as it shows.
      return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Notification);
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
