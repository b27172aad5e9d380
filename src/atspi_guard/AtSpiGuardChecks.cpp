#include "atspi_guard/AtSpiGuardChecks.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QLatin1String>

#include "atspi_guard/AtSpiNames.h"

// Each refusal is made by one of the checks of AtSpiChecks.h, which says
// what Qt's bridge does with such a call unguarded and which Qt versions do
// so; a check not given is not made.

namespace zumeko {
namespace {

// Screen, window and parent: the kinds of coordinates AT-SPI knows.
constexpr int kCoordinateTypes = 3;

int ChildCount(QAccessibleInterface& object) { return object.childCount(); }

int CoordinateTypes(QAccessibleInterface& /*object*/) { return kCoordinateTypes; }

// Arguments that count something the object has, named as Qt's introspection
// names them in any method of the interface, how many there are, and the
// check that judges them.
struct CountedArgument {
  QLatin1String interface;
  QLatin1String argument;
  int (*count)(QAccessibleInterface& object);
  AtSpiCheck check;
};
const CountedArgument kCountedArguments[] = {
    {kAccessible, QLatin1String("index"), ChildCount, AtSpiCheck::ChildIndex},
    {kComponent, QLatin1String("coord_type"), CoordinateTypes, AtSpiCheck::ComponentCoordinateType},
    {kText, QLatin1String("coordType"), CoordinateTypes, AtSpiCheck::TextCoordinateType},
};

// The row or column of a table's child, cell or header, which a reader asks
// (Orca 48 asks it of a row header): its index counts children, not cells,
// and Qt declines one past the last.
bool AsksForAChildsRowOrColumn(const QString& member) {
  return member == QLatin1String("GetRowAtIndex") || member == QLatin1String("GetColumnAtIndex");
}

std::optional<QDBusError> RefuseCount(const QString& method_name, const QString& interface, const AtSpiMethod& method,
                                      const QVariantList& arguments, QAccessibleInterface& object,
                                      const AtSpiChecks& checks) {
  for (const CountedArgument& counted : kCountedArguments) {
    const qsizetype at = counted.interface == interface && Applies(checks, counted.check)
                             ? method.in_names.indexOf(counted.argument)
                             : -1;
    if (at < 0) continue;
    const qlonglong value = arguments.at(at).toLongLong();
    const int count = counted.count(object);
    if (value < 0 || value >= count) {
      return QDBusError(QDBusError::InvalidArgs, QStringLiteral("%1: %2 must be at least 0 and below %3, not %4")
                                                     .arg(method_name, counted.argument)
                                                     .arg(count)
                                                     .arg(value));
    }
  }
  return std::nullopt;
}

// A table's row, column or index (counted row by row) names a cell, which
// Qt's bridge takes from cellAt() and uses without asking whether it exists
// (IsSelected, GetRowExtentAt and the like). A row alone names the row's
// first cell, a column alone the column's.
std::optional<QDBusError> RefuseCell(const QString& method_name, const AtSpiMethod& method,
                                     const QVariantList& arguments, QAccessibleInterface& object) {
  qlonglong row = 0;
  qlonglong column = 0;
  QStringList asked;
  for (qsizetype at = 0; at < method.in_names.size(); ++at) {
    const QString& name = method.in_names.at(at);
    const qlonglong value = arguments.at(at).toLongLong();
    if (name == QLatin1String("row")) {
      row = value;
    } else if (name == QLatin1String("column")) {
      column = value;
    } else if (name == QLatin1String("index")) {
      const int columns = object.tableInterface()->columnCount();
      row = value >= 0 && columns > 0 ? value / columns : -1;
      column = value >= 0 && columns > 0 ? value % columns : -1;
    } else {
      continue;
    }
    asked.append(name + QLatin1Char(' ') + QString::number(value));
  }
  if (asked.isEmpty()) return std::nullopt;

  QAccessibleTableInterface* table = object.tableInterface();
  const int rows = table->rowCount();
  const int columns = table->columnCount();
  QAccessibleInterface* cell = row >= 0 && row < rows && column >= 0 && column < columns
                                   ? table->cellAt(static_cast<int>(row), static_cast<int>(column))
                                   : nullptr;
  if (cell != nullptr && cell->tableCellInterface() != nullptr) return std::nullopt;
  return QDBusError(QDBusError::InvalidArgs,
                    QStringLiteral("%1: %2 names no cell of this table of %3 rows and %4 columns")
                        .arg(method_name, asked.join(QLatin1String(", ")))
                        .arg(rows)
                        .arg(columns));
}

// What an object lists is read once, from Qt, and kept for its path; the
// table interface, which Qt's bridge uses without asking for it, must still
// be there, as RefuseCell above needs it too.
bool Offers(const AtSpiSurface& surface, const QString& interface, QAccessibleInterface& object) {
  return surface.contains(interface) && (interface != kTable || object.tableInterface() != nullptr);
}

// The D-Bus type of a variant's value, as QtDBus read it off the bus.
QString SignatureOf(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
    return value.value<QDBusArgument>().currentSignature();
  }
  return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

const AtSpiProperty* FindProperty(const AtSpiSurface& surface, const QString& interface, const QString& name) {
  const auto listed = surface.constFind(interface);
  if (listed == surface.cend()) return nullptr;
  const auto property = listed->properties.constFind(name);
  return property == listed->properties.cend() ? nullptr : &*property;
}

// Qt's bridge reads Get and Set as calls of the interface they name, and
// GetAll as a Get, whatever their arguments.
std::optional<QDBusError> RefusePropertyCall(const AtSpiCall& call, const AtSpiSurface& surface,
                                             QAccessibleInterface& object, const AtSpiChecks& checks) {
  const QString& member = call.member;
  const QString method_name = kProperties + QLatin1Char('.') + member;
  const bool get = member == QLatin1String("Get");
  const QLatin1String expected(get ? "ss" : "ssv");
  if (!(get || member == QLatin1String("Set")) || call.signature != expected) {
    // Qt reads the first two arguments, given or not, as the interface and
    // the property.
    const bool short_of_two = call.arguments.size() < 2;
    if (!Applies(checks, short_of_two ? AtSpiCheck::PropertiesArguments : AtSpiCheck::PropertiesSignature)) {
      return std::nullopt;
    }
    if (member == QLatin1String("GetAll")) {
      return QDBusError(QDBusError::NotSupported,
                        method_name + QStringLiteral(" is not answered: ask for each property"));
    }
    if (!get && member != QLatin1String("Set")) {
      return QDBusError(QDBusError::UnknownMethod, method_name + QStringLiteral(" does not exist"));
    }
    return QDBusError(QDBusError::InvalidArgs,
                      QStringLiteral("%1 takes (%2), not (%3)").arg(method_name, expected, call.signature));
  }
  const QVariantList& arguments = call.arguments;
  const QString interface = arguments.at(0).toString();
  const QString name = arguments.at(1).toString();
  if (Applies(checks, AtSpiCheck::InterfaceOffered) && !Offers(surface, interface, object)) {
    return QDBusError(QDBusError::InvalidArgs, QStringLiteral("this object has no interface %1").arg(interface));
  }
  const AtSpiProperty* property = FindProperty(surface, interface, name);
  if (Applies(checks, AtSpiCheck::PropertyOffered)) {
    if (property == nullptr) {
      return QDBusError(QDBusError::InvalidArgs, QStringLiteral("%1 has no property %2").arg(interface, name));
    }
    if (get ? !property->readable : !property->writable) {
      return QDBusError(
          QDBusError::InvalidArgs,
          QStringLiteral("%1.%2 cannot be %3").arg(interface, name, QLatin1String(get ? "read" : "written")));
    }
  }
  if (!get && property != nullptr && Applies(checks, AtSpiCheck::PropertyType)) {
    const QString given = SignatureOf(arguments.at(2).value<QDBusVariant>().variant());
    if (given != property->type) {
      return QDBusError(QDBusError::InvalidArgs,
                        QStringLiteral("%1.%2 is of type %3, not %4").arg(interface, name, property->type, given));
    }
  }
  return std::nullopt;
}

const AtSpiMethod* FindMethod(const AtSpiInterface& listed, const QString& interface, const QString& member) {
  const auto method = listed.methods.constFind(member);
  if (method != listed.methods.cend()) return &*method;
  // Qt answers these, and the AT-SPI client library asks them, but its
  // introspection does not list them.
  static const struct {
    QLatin1String interface;
    QLatin1String name;
    AtSpiMethod method;
  } kUnlisted[] = {
      {kAccessible, QLatin1String("GetInterfaces"), {}},
  };
  for (const auto& unlisted : kUnlisted) {
    if (unlisted.interface == interface && unlisted.name == member) return &unlisted.method;
  }
  return nullptr;
}

}  // namespace

std::optional<QDBusError> AtSpiGuardRefusal(const AtSpiCall& call, const AtSpiSurface& surface,
                                            QAccessibleInterface& object, const AtSpiChecks& checks) {
  const QString& interface = call.interface;
  const QString& member = call.member;
  if (interface == kProperties) return RefusePropertyCall(call, surface, object, checks);
  if (Applies(checks, AtSpiCheck::InterfaceOffered) && !Offers(surface, interface, object)) {
    return QDBusError(QDBusError::UnknownMethod,
                      interface.isEmpty() ? QStringLiteral("%1: name the method's interface").arg(member)
                                          : QStringLiteral("this object has no interface %1").arg(interface));
  }
  const QString method_name = interface + QLatin1Char('.') + member;
  const auto listed = surface.constFind(interface);
  const AtSpiMethod* method = listed == surface.cend() ? nullptr : FindMethod(*listed, interface, member);
  if (method == nullptr) {
    if (!Applies(checks, AtSpiCheck::MethodOffered)) return std::nullopt;
    return QDBusError(QDBusError::UnknownMethod, method_name + QStringLiteral(" does not exist"));
  }
  // The checks after this one read the arguments as declared.
  if (call.signature != method->in_signature) {
    if (!Applies(checks, AtSpiCheck::Arguments)) return std::nullopt;
    return QDBusError(QDBusError::InvalidArgs,
                      QStringLiteral("%1 takes (%2), not (%3)").arg(method_name, method->in_signature, call.signature));
  }
  if (interface == kTable && !AsksForAChildsRowOrColumn(member)) {
    if (!Applies(checks, AtSpiCheck::CellOfTable) || object.tableInterface() == nullptr) return std::nullopt;
    return RefuseCell(method_name, *method, call.arguments, object);
  }
  return RefuseCount(method_name, interface, *method, call.arguments, object, checks);
}

}  // namespace zumeko
