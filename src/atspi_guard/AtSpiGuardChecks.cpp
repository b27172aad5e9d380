#include "atspi_guard/AtSpiGuardChecks.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QLatin1String>
#include <algorithm>

#include "atspi_guard/AtSpiNames.h"

// What each check stands in for is noted beside it: what Qt's bridge does
// with such a call unguarded, on Qt 6.4 (Debian 12) and on Qt 6.8 (Debian
// 13). A check may go once no Qt in use has the fault it names.

namespace zumeko {
namespace {

// The number of actions Qt's bridge offers: the object's own, and for a value
// the steps up and down.
int ActionCount(QAccessibleInterface& object) {
  QStringList names;
  if (QAccessibleActionInterface* actions = object.actionInterface()) names = actions->actionNames();
  if (object.valueInterface() != nullptr) {
    for (const QString& step :
         {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()}) {
      if (!names.contains(step)) names.append(step);
    }
  }
  return static_cast<int>(names.size());
}

// Screen, window and parent: the kinds of coordinates AT-SPI knows.
constexpr int kCoordinateTypes = 3;

int ChildCount(QAccessibleInterface& object) { return object.childCount(); }

// Arguments that count something the object has, named as Qt's introspection
// names them (of any method of the interface, or of one), and how many there
// are.
struct CountedArgument {
  QLatin1String interface;
  QLatin1String member;  // empty for every method
  QLatin1String argument;
  int (*count)(QAccessibleInterface& object);
};
const CountedArgument kCountedArguments[] = {
    // A child past the last: Qt 6.4 and 6.8 answer the null object, as if the index were fine.
    {kAccessible, {}, QLatin1String("index"), ChildCount},
    // An action past the last: Qt 6.4 and 6.8 decline, and the bus tells the client the object is gone.
    {kAction, {}, QLatin1String("index"), ActionCount},
    // Another kind: Qt 6.4 answers it as window coordinates; Qt 6.8 declines, as above.
    {kComponent, {}, QLatin1String("coord_type"), [](QAccessibleInterface& /*object*/) { return kCoordinateTypes; }},
    {kText, {}, QLatin1String("coordType"), [](QAccessibleInterface& /*object*/) { return kCoordinateTypes; }},
    // A table's child, cell or header, whose row or column a reader asks
    // (Orca 48 asks it of a row header); Qt 6.4 and 6.8 answer a header's,
    // and decline, as above, for an index past the last child.
    {kTable, QLatin1String("GetRowAtIndex"), QLatin1String("index"), ChildCount},
    {kTable, QLatin1String("GetColumnAtIndex"), QLatin1String("index"), ChildCount},
};

bool Counts(const CountedArgument& counted, const QString& interface, const QString& member) {
  return counted.interface == interface && (counted.member.isEmpty() || counted.member == member);
}

std::optional<QDBusError> RefuseCount(const QString& method_name, const QString& interface, const QString& member,
                                      const AtSpiMethod& method, const QVariantList& arguments,
                                      QAccessibleInterface& object) {
  for (const CountedArgument& counted : kCountedArguments) {
    const qsizetype at = Counts(counted, interface, member) ? method.in_names.indexOf(counted.argument) : -1;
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
// Qt's bridge takes from cellAt() and uses without asking whether it exists.
// A row alone names the row's first cell, a column alone the column's.
// Off the table, Qt 6.4 crashes (IsSelected, GetRowExtentAt and the like);
// Qt 6.8 answers as if the cell were there: not selected, of extent 0.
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
// be there. Gone since, Qt 6.4 and 6.8 would take a table's call all the
// same: they crash on it if the object is a cell now, as below, and decline
// it otherwise; RefuseCell above would crash on it too.
bool LostTable(const QString& interface, QAccessibleInterface& object) {
  return interface == kTable && object.tableInterface() == nullptr;
}

// The D-Bus type of a variant's value, as QtDBus read it off the bus.
QString SignatureOf(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
    return value.value<QDBusArgument>().currentSignature();
  }
  return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

// Qt's bridge reads Get and Set as calls of the interface they name, and
// GetAll as a Get, whatever their arguments.
std::optional<QDBusError> RefusePropertyCall(const AtSpiCall& call, const AtSpiSurface& surface,
                                             QAccessibleInterface& object) {
  const QString& member = call.member;
  const QString method_name = kProperties + QLatin1Char('.') + member;
  const bool get = member == QLatin1String("Get");
  const bool set = member == QLatin1String("Set");
  // Qt 6.4 and 6.8 crash.
  if (member == QLatin1String("GetAll")) {
    return QDBusError(QDBusError::NotSupported,
                      method_name + QStringLiteral(" is not answered: ask for each property"));
  }
  // Any other member: Qt 6.4 and 6.8 read it as a Get or a Set of the
  // property its arguments name, and crash with fewer than two of them; with
  // two they decline, and the bus library says the method does not exist.
  if (!get && !set) return QDBusError(QDBusError::UnknownMethod, method_name + QStringLiteral(" does not exist"));
  // Arguments missing: Qt 6.4 and 6.8 crash.
  const QLatin1String expected(get ? "ss" : "ssv");
  if (call.signature != expected) {
    return QDBusError(QDBusError::InvalidArgs,
                      QStringLiteral("%1 takes (%2), not (%3)").arg(method_name, expected, call.signature));
  }
  const QVariantList& arguments = call.arguments;
  const QString interface = arguments.at(0).toString();
  const QString name = arguments.at(1).toString();
  // An interface the object has not: Qt 6.4 and 6.8 crash on a table's
  // property asked of a cell. A property it has not, one that cannot be read
  // or written, a value of another type: they decline, and say the interface
  // is unknown.
  const auto listed = surface.constFind(interface);
  if (listed == surface.cend() || LostTable(interface, object)) {
    return QDBusError(QDBusError::InvalidArgs, QStringLiteral("this object has no interface %1").arg(interface));
  }
  const auto property = listed->properties.constFind(name);
  if (property == listed->properties.cend()) {
    return QDBusError(QDBusError::InvalidArgs, QStringLiteral("%1 has no property %2").arg(interface, name));
  }
  if (get ? !property->readable : !property->writable) {
    return QDBusError(
        QDBusError::InvalidArgs,
        QStringLiteral("%1.%2 cannot be %3").arg(interface, name, QLatin1String(get ? "read" : "written")));
  }
  if (set) {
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
  // Qt 6.4 and 6.8 answer these, and the AT-SPI client library asks them,
  // but their introspection does not list them.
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
                                            QAccessibleInterface& object) {
  const QString& interface = call.interface;
  const QString& member = call.member;
  if (interface == kProperties) return RefusePropertyCall(call, surface, object);
  // No interface named: Qt 6.4 and 6.8 answer with nothing.
  if (interface.isEmpty()) {
    return QDBusError(QDBusError::UnknownMethod, QStringLiteral("%1: name the method's interface").arg(member));
  }
  // An interface the object has not: Qt 6.4 and 6.8 crash on a table's
  // method sent to a cell. A method it has not: they decline, and the bus
  // tells the client the object is gone.
  const auto listed = surface.constFind(interface);
  if (listed == surface.cend() || LostTable(interface, object)) {
    return QDBusError(QDBusError::UnknownMethod, QStringLiteral("this object has no interface %1").arg(interface));
  }
  const QString method_name = interface + QLatin1Char('.') + member;
  const AtSpiMethod* method = FindMethod(*listed, interface, member);
  if (method == nullptr) return QDBusError(QDBusError::UnknownMethod, method_name + QStringLiteral(" does not exist"));
  // Arguments missing: Qt 6.4 and 6.8 crash (GetChildAtIndex, GetExtents,
  // DoAction and the like). Of another type: they read them as numbers, so
  // that GetChildAtIndex("x") answers the first child.
  if (call.signature != method->in_signature) {
    return QDBusError(QDBusError::InvalidArgs,
                      QStringLiteral("%1 takes (%2), not (%3)").arg(method_name, method->in_signature, call.signature));
  }
  const bool counted = std::ranges::any_of(
      kCountedArguments, [&](const CountedArgument& argument) { return Counts(argument, interface, member); });
  if (interface == kTable && !counted) return RefuseCell(method_name, *method, call.arguments, object);
  return RefuseCount(method_name, interface, member, *method, call.arguments, object);
}

}  // namespace zumeko
