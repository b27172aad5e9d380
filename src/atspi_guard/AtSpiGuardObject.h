#pragma once

#include <QAccessibleInterface>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QString>

#include "atspi_guard/AtSpiChecks.h"
#include "atspi_guard/AtSpiSurface.h"

namespace zumeko {

// Stands on the bus where Qt's bridge registered its object, with the same
// sub-paths: a call that Qt's object would mishandle gets a D-Bus error here,
// one it would answer untruly a true answer, and every other call goes on to
// Qt's object.
class AtSpiGuardObject final : public QDBusVirtualObject {
 public:
  AtSpiGuardObject(QDBusVirtualObject* qt_object, QObject* parent);

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  struct Known {
    QAccessibleInterface* object;
    AtSpiSurface surface;
  };

  const AtSpiSurface& SurfaceOf(const QString& path, QAccessibleInterface* object);

  QPointer<QDBusVirtualObject> qt_object_;
  // Those whose fault the Qt in use has.
  AtSpiChecks checks_;
  // What each path offers, read once from Qt's introspection: an object's
  // interfaces do not change while it lives.
  QHash<QString, Known> known_;
};

}  // namespace zumeko
