/*
 * Answers D-Bus calls for accessible objects ahead of Qt's own virtual object. handleMessage()
 * turns the path into a live object, sends an error for a call the checks refuse, answers
 * window-coordinate calls itself and hands the rest to qt_object_. Which checks apply is settled
 * once, from the version of the Qt in use. Refusals are judged against what the path offers, which
 * SurfaceOf() parses from Qt's introspection and keeps in known_.
 */
#include "atspi_guard/AtSpiGuardObject.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLibraryInfo>
#include <QLoggingCategory>

#include "atspi_guard/AtSpiGuardChecks.h"
#include "atspi_guard/AtSpiWindowCoordinates.h"

namespace zumeko {
namespace {

Q_LOGGING_CATEGORY(lcGuard, "zumeko.atspi_guard", QtWarningMsg)

const QLatin1String kRootPath("/org/a11y/atspi/accessible/root");
const QLatin1String kObjectPathPrefix("/org/a11y/atspi/accessible/");

// Found as Qt's bridge finds it: the application at the root, every other
// object by the QAccessible::Id that ends its path.
QAccessibleInterface* ObjectAt(const QString& path) {
  QAccessibleInterface* object = nullptr;
  if (path == kRootPath) {
    object = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
  } else if (path.startsWith(kObjectPathPrefix)) {
    bool is_number = false;
    // The whole rest of the path must be a number: "42" gives id 42, while "null", "42/x" or a
    // value too large for uint leaves the object null.
    const QAccessible::Id id = QStringView(path).mid(kObjectPathPrefix.size()).toUInt(&is_number);
    if (is_number) object = QAccessible::accessibleInterface(id);
  }
  // An interface can outlast the object it describes; an invalid one counts as none, so callers
  // need only test for null.
  return object != nullptr && object->isValid() ? object : nullptr;
}

// Left to QtDBus and libdbus, which answer them: Introspect through
// introspect() below.
bool IsBusOwnCall(const QDBusMessage& message) {
  // D-Bus lets a method call leave its interface out, so a bare Introspect counts as well.
  const QString interface = message.interface();
  return interface == QLatin1String("org.freedesktop.DBus.Peer") ||
         ((interface.isEmpty() || interface == QLatin1String("org.freedesktop.DBus.Introspectable")) &&
          message.member() == QLatin1String("Introspect"));
}

// Known paths are many only where objects come and go; forgetting them all
// then costs one introspection each.
constexpr qsizetype kMostKnownPaths = 4096;

}  // namespace

AtSpiGuardObject::AtSpiGuardObject(QDBusVirtualObject* qt_object, QObject* parent)
    : QDBusVirtualObject(parent), qt_object_(qt_object), checks_(AtSpiChecksFor(QLibraryInfo::version())) {}

QString AtSpiGuardObject::introspect(const QString& path) const {
  // A path without a valid object offers nothing, whatever Qt would read there.
  if (qt_object_ == nullptr || ObjectAt(path) == nullptr) return {};
  return qt_object_->introspect(path);
}

bool AtSpiGuardObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (IsBusOwnCall(message)) return false;
  const QString path = message.path();
  QAccessibleInterface* object = ObjectAt(path);
  if (qt_object_ == nullptr || object == nullptr) {
    // Forgotten so that a later object at this path, even one allocated at the same address, is
    // not judged by the old surface.
    known_.remove(path);
    connection.send(
        message.createErrorReply(QDBusError::UnknownObject, QStringLiteral("no accessible object at %1").arg(path)));
    return true;
  }
  const AtSpiCall call{message.interface(), message.member(), message.signature(), message.arguments()};
  if (const std::optional<QDBusError> refusal = AtSpiGuardRefusal(call, SurfaceOf(path, object), *object, checks_)) {
    qCDebug(lcGuard) << "refused" << path << message.interface() << message.member() << message.signature() << ":"
                     << refusal->message();
    connection.send(message.createErrorReply(*refusal));
    return true;
  }
  if (const std::optional<QVariantList> answer =
          Applies(checks_, AtSpiCheck::WindowCoordinates) ? AnswerInWindowCoordinates(call, *object) : std::nullopt) {
    QDBusMessage reply = message.createReply();
    reply.setArguments(*answer);
    connection.send(reply);
    return true;
  }
  // When Qt's object declines the call, the caller gets UnknownMethod if the Declined check
  // applies; otherwise QtDBus learns that nothing handled it.
  if (qt_object_->handleMessage(message, connection)) return true;
  if (!Applies(checks_, AtSpiCheck::Declined)) return false;
  connection.send(message.createErrorReply(
      QDBusError::UnknownMethod,
      QStringLiteral("%1.%2 is not answered by this object").arg(message.interface(), message.member())));
  return true;
}

// Needs qt_object_ to be set. The reference points into known_, so it holds only until that hash
// next changes.
const AtSpiSurface& AtSpiGuardObject::SurfaceOf(const QString& path, QAccessibleInterface* object) {
  auto known = known_.find(path);
  if (known == known_.end() || known->object != object) {
    // Clearing invalidates `known`, which the insert below sets anew.
    if (known_.size() >= kMostKnownPaths) known_.clear();
    known = known_.insert(path, {object, ReadAtSpiSurface(qt_object_->introspect(path))});
  }
  return known->surface;
}

}  // namespace zumeko
