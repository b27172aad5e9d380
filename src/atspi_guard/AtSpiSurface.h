#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace zumeko {

struct AtSpiMethod {
  QString in_signature;  // the types of its arguments, in order
  QStringList in_names;  // their names, in the same order
};

struct AtSpiProperty {
  QString type;
  bool readable = false;
  bool writable = false;
};

struct AtSpiInterface {
  QHash<QString, AtSpiMethod> methods;
  QHash<QString, AtSpiProperty> properties;
};

// What one object offers on the bus, by interface name.
using AtSpiSurface = QHash<QString, AtSpiInterface>;

// Reads the interfaces that Qt's bridge lists for an object: the
// <interface> elements its introspect() returns, without an enclosing node.
AtSpiSurface ReadAtSpiSurface(const QString& introspection);

}  // namespace zumeko
