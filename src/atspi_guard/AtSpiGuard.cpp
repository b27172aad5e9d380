#include "atspi_guard/AtSpiGuard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QPointer>

#include "atspi_guard/AtSpiGuardObject.h"

namespace zumeko {
namespace {

// Where Qt's bridge registers the object behind every accessible's path, on
// the connection it names "a11y".
const QLatin1String kConnectionName("a11y");
const QLatin1String kObjectPath("/org/a11y/atspi/accessible");

// Puts the guard in front of Qt's object each time accessibility comes on.
class GuardInstaller final : public QObject, public QAccessible::ActivationObserver {
 public:
  explicit GuardInstaller(QObject* parent) : QObject(parent) {
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive()) InstallSoon();
  }
  ~GuardInstaller() override { QAccessible::removeActivationObserver(this); }
  GuardInstaller(const GuardInstaller&) = delete;
  GuardInstaller& operator=(const GuardInstaller&) = delete;

  void accessibilityActiveChanged(bool active) override {
    if (active) InstallSoon();
  }

 private:
  // The bridge says it is active before it registers its object.
  void InstallSoon() { QMetaObject::invokeMethod(this, &GuardInstaller::Install, Qt::QueuedConnection); }

  void Install() {
    QDBusConnection bus(kConnectionName);
    QObject* registered = bus.objectRegisteredAt(kObjectPath);
    if (registered == nullptr || registered == guard_) return;
    auto* qt_object = qobject_cast<QDBusVirtualObject*>(registered);
    if (qt_object == nullptr) return;
    delete guard_;
    guard_ = new AtSpiGuardObject(qt_object, this);
    bus.unregisterObject(kObjectPath);
    if (!bus.registerVirtualObject(kObjectPath, guard_, QDBusConnection::SubPath)) {
      // Unguarded is better than unreadable.
      bus.registerVirtualObject(kObjectPath, qt_object, QDBusConnection::SubPath);
    }
  }

  QPointer<AtSpiGuardObject> guard_;
};

}  // namespace

void InstallAtSpiGuard() {
  static QPointer<GuardInstaller> installer;
  if (installer == nullptr) installer = new GuardInstaller(QCoreApplication::instance());
}

}  // namespace zumeko
