/*
 * Checks which accessibility calls the guard refuses before they reach Qt's D-Bus bridge, and with
 * which D-Bus error. Each case describes a call to one of two Qt widgets, a table and a button
 * that the whole suite shares. AtSpiGuardRefusal judges the call against the widget's QAccessible
 * interface and against a surface read from the XML below; the test itself sends nothing over a
 * bus. Each call is judged twice, with every check on and with none, and the second time it must
 * pass.
 */
#include "atspi_guard/AtSpiGuardChecks.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusVariant>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <ostream>
#include <string>

#include "atspi_guard/AtSpiChecks.h"
#include "atspi_guard/AtSpiSurface.h"
#include "support/CaseName.h"

namespace zumeko {
namespace {

// What Qt's bridge lists for a table and for a button, in its own words, cut
// to the methods and properties the cases call.
const char* const kAccessibleAndComponent = R"xml(
  <interface name="org.a11y.atspi.Accessible">
    <property access="read" type="s" name="Name"/>
    <method name="GetChildAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="(so)"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Component">
    <method name="GetExtents">
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="(iiii)"/>
    </method>
  </interface>)xml";
// Added to the text above for the table only. A Table method called on the button is therefore
// refused as unknown, and a Get of the button's NRows as having invalid arguments.
const char* const kTable = R"xml(
  <interface name="org.a11y.atspi.Table">
    <property access="read" type="i" name="NRows"/>
    <method name="IsSelected">
      <arg direction="in" type="i" name="row"/>
      <arg direction="in" type="i" name="column"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="GetRowDescription">
      <arg direction="in" type="i" name="row"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="GetRowAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="i"/>
    </method>
    <method name="GetColumnAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="i"/>
    </method>
    <method name="GetRowColumnExtentsAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="b"/>
      <arg direction="out" type="i" name="row"/>
    </method>
  </interface>)xml";
const char* const kActionAndValue = R"xml(
  <interface name="org.a11y.atspi.Action">
    <method name="DoAction">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="b"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Value">
    <property access="readwrite" type="d" name="CurrentValue"/>
  </interface>)xml";

// Picks both the widget and the XML that goes with it, which must stay in step.
enum class Target { Table, Button };

struct CallCase {
  std::string name;
  Target target;
  // The signature is written out by hand and not worked out from the arguments, so the two must
  // agree within a case: "ii" goes with {1, 2}, and "u" with an unsigned value such as {3u}.
  AtSpiCall call;
  QDBusError::ErrorType refusal;  // NoError: the call goes on to Qt's bridge
};

// Stands in the same namespace as CallCase, where GoogleTest looks it up to print a case.
void PrintTo(const CallCase& row, std::ostream* out) { testing::PrintCase(row, out); }

// Braces give a list of values, not a length: {5} is the one argument 5. Left out, the arguments
// are an empty list, which goes with the signature "".
AtSpiCall Call(const char* interface, const char* member, const char* signature, QVariantList arguments = {}) {
  return {QLatin1String(interface), QLatin1String(member), QLatin1String(signature), std::move(arguments)};
}

// A property is reached through D-Bus's own Properties interface, so the interface that owns it
// travels as the first argument. The value of a Set is wrapped in a QDBusVariant to match the "v"
// of its signature.
AtSpiCall Property(const char* member, const char* signature, QVariantList arguments) {
  return Call("org.freedesktop.DBus.Properties", member, signature, std::move(arguments));
}

// Invalid arguments are for a method that exists but is asked for something out of range, of
// another type or not there; an unlisted property counts among these, because Get itself exists.
// An unknown method is one that the named interface does not list, or a call that names no
// interface.
constexpr auto kInvalid = QDBusError::InvalidArgs;
constexpr auto kUnknown = QDBusError::UnknownMethod;
constexpr auto kPasses = QDBusError::NoError;

// Qt's table of 2 rows and 3 columns, whose children are its 6 cells and, after
// them, its 6 headers, and a push button with its one action.
class AtSpiGuardTest : public ::testing::TestWithParam<CallCase> {
 protected:
  // The widgets are made here and not as static objects because Qt needs its application to exist
  // before any widget. The cases share them, so no case may change them.
  static void SetUpTestSuite() {
    // Rows run from 0 to 1 and columns from 0 to 2, so the cells have the indexes 0 to 5 and the
    // headers 6 to 11. The cases sit on both sides of these bounds and have to change with this
    // size.
    table_ = std::make_unique<QTableWidget>(2, 3);
    button_ = std::make_unique<QPushButton>(QStringLiteral("Go"));
    // With a focus policy Qt would list a second action, to set the focus, and index 1 would no
    // longer be past the last.
    button_->setFocusPolicy(Qt::NoFocus);  // its one action is then the press
  }
  // Left to the static pointers, the widgets would be destroyed after main has returned and its
  // application is gone.
  static void TearDownTestSuite() {
    table_.reset();
    button_.reset();
  }

  // Static because GoogleTest makes a new fixture object for every case.
  static std::unique_ptr<QTableWidget> table_;
  static std::unique_ptr<QPushButton> button_;
};
std::unique_ptr<QTableWidget> AtSpiGuardTest::table_;
std::unique_ptr<QPushButton> AtSpiGuardTest::button_;

TEST_P(AtSpiGuardTest, RefusesWhatQtsBridgeWouldMishandle) {
  const CallCase& row = GetParam();
  const bool table = row.target == Target::Table;
  // The interface belongs to Qt, which keeps it for the widget, so it is not deleted here. The
  // cast gives both arms of the choice one pointer type.
  QAccessibleInterface* object =
      QAccessible::queryAccessibleInterface(table ? static_cast<QObject*>(table_.get()) : button_.get());
  ASSERT_NE(object, nullptr);
  // The pieces are interface elements side by side, with no node element around them.
  const AtSpiSurface surface =
      ReadAtSpiSurface(QLatin1String(kAccessibleAndComponent) + QLatin1String(table ? kTable : kActionAndValue));

  const std::optional<QDBusError> refusal = AtSpiGuardRefusal(row.call, surface, *object, EveryAtSpiCheck());
  // AtSpiChecks as constructed has no check turned on, so even a call such as RowPastTheLast has
  // to get through.
  const std::optional<QDBusError> unchecked = AtSpiGuardRefusal(row.call, surface, *object, AtSpiChecks());

  // No refusal is turned into NoError, so one comparison covers the calls that pass and those that
  // are refused.
  EXPECT_EQ(refusal ? refusal->type() : QDBusError::NoError, row.refusal)
      << (refusal ? refusal->message().toStdString() : "no refusal");
  // Every refusal is a check's, made only where the Qt in use needs it.
  EXPECT_FALSE(unchecked) << "refused with no check: " << (unchecked ? unchecked->message().toStdString() : "");
}

// The same number can be right for one method and wrong for another. GetRowColumnExtentsAtIndex
// counts cells, so 5 passes and 6 is refused, while GetRowAtIndex counts children, headers
// included, so 11 is a good index. To pass means only that the guard leaves the call to Qt, not
// that the call succeeds: child 12 passes and Qt declines it. The button has no children, so its
// child 0 is already past the last.
INSTANTIATE_TEST_SUITE_P(
    Calls, AtSpiGuardTest,
    ::testing::Values(
        // A table's cells, named by row and column, by row alone, or by index.
        CallCase{"CellInside", Target::Table, Call("org.a11y.atspi.Table", "IsSelected", "ii", {1, 2}), kPasses},
        CallCase{"RowPastTheLast", Target::Table, Call("org.a11y.atspi.Table", "IsSelected", "ii", {2, 0}), kInvalid},
        CallCase{"ColumnPastTheLast", Target::Table, Call("org.a11y.atspi.Table", "IsSelected", "ii", {0, 3}),
                 kInvalid},
        CallCase{"NegativeRowAndColumn", Target::Table, Call("org.a11y.atspi.Table", "IsSelected", "ii", {-1, -1}),
                 kInvalid},
        CallCase{"LastRowAlone", Target::Table, Call("org.a11y.atspi.Table", "GetRowDescription", "i", {1}), kPasses},
        CallCase{"RowAlonePastTheLast", Target::Table, Call("org.a11y.atspi.Table", "GetRowDescription", "i", {2}),
                 kInvalid},
        CallCase{"IndexOfTheLastCell", Target::Table,
                 Call("org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i", {5}), kPasses},
        CallCase{"IndexPastTheLastCell", Target::Table,
                 Call("org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i", {6}), kInvalid},
        CallCase{"NegativeIndex", Target::Table, Call("org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i", {-1}),
                 kInvalid},
        // The row or column of a child, which a header may be, as readers ask them.
        CallCase{"RowOfAHeader", Target::Table, Call("org.a11y.atspi.Table", "GetRowAtIndex", "i", {11}), kPasses},
        CallCase{"ColumnOfACell", Target::Table, Call("org.a11y.atspi.Table", "GetColumnAtIndex", "i", {5}), kPasses},
        // Qt declines a child past the last, as it should, and answers -1 before the first.
        CallCase{"RowOfAChildPastTheLast", Target::Table, Call("org.a11y.atspi.Table", "GetRowAtIndex", "i", {12}),
                 kPasses},
        CallCase{"ColumnOfANegativeChild", Target::Table, Call("org.a11y.atspi.Table", "GetColumnAtIndex", "i", {-1}),
                 kPasses},
        CallCase{"TableMethodOfAButton", Target::Button, Call("org.a11y.atspi.Table", "IsSelected", "ii", {0, 0}),
                 kUnknown},
        // Children, actions and kinds of coordinates.
        CallCase{"FirstChild", Target::Table, Call("org.a11y.atspi.Accessible", "GetChildAtIndex", "i", {0}), kPasses},
        CallCase{"NegativeChild", Target::Table, Call("org.a11y.atspi.Accessible", "GetChildAtIndex", "i", {-1}),
                 kInvalid},
        CallCase{"ChildPastTheLast", Target::Button, Call("org.a11y.atspi.Accessible", "GetChildAtIndex", "i", {0}),
                 kInvalid},
        CallCase{"OnlyAction", Target::Button, Call("org.a11y.atspi.Action", "DoAction", "i", {0}), kPasses},
        // Qt declines it, as it should.
        CallCase{"ActionPastTheLast", Target::Button, Call("org.a11y.atspi.Action", "DoAction", "i", {1}), kPasses},
        CallCase{"ParentCoordinates", Target::Button, Call("org.a11y.atspi.Component", "GetExtents", "u", {2u}),
                 kPasses},
        CallCase{"UnknownCoordinates", Target::Button, Call("org.a11y.atspi.Component", "GetExtents", "u", {3u}),
                 kInvalid},
        // Arguments as declared, and nothing else.
        CallCase{"MissingArgument", Target::Table, Call("org.a11y.atspi.Accessible", "GetChildAtIndex", ""), kInvalid},
        CallCase{"ExtraArgument", Target::Table, Call("org.a11y.atspi.Accessible", "GetChildAtIndex", "ii", {0, 0}),
                 kInvalid},
        CallCase{"WrongType", Target::Table, Call("org.a11y.atspi.Accessible", "GetChildAtIndex", "u", {0u}), kInvalid},
        CallCase{"MethodNotListed", Target::Table, Call("org.a11y.atspi.Accessible", "Frobnicate", ""), kUnknown},
        CallCase{"GetInterfacesThoughNotListed", Target::Table, Call("org.a11y.atspi.Accessible", "GetInterfaces", ""),
                 kPasses},
        CallCase{"NoInterfaceNamed", Target::Table, Call("", "GetChildAtIndex", "i", {0}), kUnknown},
        // Properties: listed, readable or writable, and of their type.
        CallCase{"GetName", Target::Button, Property("Get", "ss", {"org.a11y.atspi.Accessible", "Name"}), kPasses},
        CallCase{"GetWithoutArguments", Target::Button, Property("Get", "", {}), kInvalid},
        CallCase{"GetWithAnArgumentMore", Target::Button,
                 Property("Get", "sss", {"org.a11y.atspi.Accessible", "Name", "x"}), kInvalid},
        CallCase{"GetOfAnotherObjectsInterface", Target::Button,
                 Property("Get", "ss", {"org.a11y.atspi.Table", "NRows"}), kInvalid},
        CallCase{"GetOfAnUnknownProperty", Target::Button,
                 Property("Get", "ss", {"org.a11y.atspi.Accessible", "Colour"}), kInvalid},
        CallCase{"GetAll", Target::Button, Property("GetAll", "s", {"org.a11y.atspi.Accessible"}),
                 QDBusError::NotSupported},
        CallCase{
            "SetAReadOnlyProperty", Target::Button,
            Property("Set", "ssv",
                     {"org.a11y.atspi.Accessible", "Name", QVariant::fromValue(QDBusVariant(QStringLiteral("x")))}),
            kInvalid},
        CallCase{
            "SetAValue", Target::Button,
            Property("Set", "ssv", {"org.a11y.atspi.Value", "CurrentValue", QVariant::fromValue(QDBusVariant(1.5))}),
            kPasses},
        CallCase{
            "SetAValueOfAnotherType", Target::Button,
            Property("Set", "ssv",
                     {"org.a11y.atspi.Value", "CurrentValue", QVariant::fromValue(QDBusVariant(QStringLiteral("1")))}),
            kInvalid},
        CallCase{"PropertiesMethodNotThere", Target::Button, Property("Frobnicate", "", {}), kUnknown}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
