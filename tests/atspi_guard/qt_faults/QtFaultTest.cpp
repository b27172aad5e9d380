/*
 * Plays calls to Qt's own AT-SPI bridge and checks whether a known fault appears exactly in the Qt
 * versions the guard's check table lists. Each row of a table names a check, one D-Bus call and a
 * predicate that recognises the fault in the outcome. The parameterized test starts a fresh widget
 * program per row, makes the row's single call, and compares the predicate's answer with HasFault
 * for the running Qt. A second test walks the check table the other way, so that a check without a
 * row fails.
 */
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLibraryInfo>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "UnguardedBridge.h"
#include "atspi_guard/AtSpiChecks.h"
#include "support/CaseName.h"

namespace zumeko::testing {
namespace {

// How a fault shows in what a call brought back.
using Sign = bool (*)(const Outcome& outcome, const UnguardedBridge& bridge);

// Call sets this flag only after a NoReply error and an end by crash within its wait, so a program
// that merely hangs does not count.
bool Crashes(const Outcome& outcome, const UnguardedBridge& /*bridge*/) { return outcome.crashed; }

// Reading past a list's end crashes only where the memory there happens not
// to hold a value; valgrind sees every such read.
bool ReadsAstray(const Outcome& outcome, const UnguardedBridge& /*bridge*/) { return outcome.read_astray; }

// Any method return counts, whatever it holds: these rows send calls where an answer other than an
// error is itself the fault.
bool Replies(const Outcome& outcome, const UnguardedBridge& /*bridge*/) {
  return outcome.answer.type() == QDBusMessage::ReplyMessage;
}

// For a call whose outcome depends on what the bad access happens to find: the program may die or
// may answer, and either shows the fault.
bool CrashesOrReplies(const Outcome& outcome, const UnguardedBridge& bridge) {
  return Crashes(outcome, bridge) || Replies(outcome, bridge);
}

// The bus library's word when Qt's object declines a call on one of its paths.
bool SaysTheObjectIsGone(const Outcome& outcome, const UnguardedBridge& /*bridge*/) {
  // A method return has an empty error name, so a successful answer gives false here.
  return outcome.answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject");
}

bool RepliesTheNullObject(const Outcome& outcome, const UnguardedBridge& bridge) {
  // An error message carries arguments too, so the type is tested first; the emptiness test keeps
  // at(0) within the list.
  if (!Replies(outcome, bridge) || outcome.answer.arguments().isEmpty()) return false;
  // A D-Bus structure arrives as an unread QDBusArgument. It must be const, since beginStructure
  // and endStructure have const forms for reading and non-const forms for writing. The fields come
  // out in wire order: bus name, then object path.
  const auto reference = outcome.answer.arguments().at(0).value<QDBusArgument>();
  QString name;
  QDBusObjectPath path;
  reference.beginStructure();
  reference >> name >> path;
  reference.endStructure();
  return path.path() == QLatin1String("/org/a11y/atspi/null");
}

bool RepliesAnotherPlace(const Outcome& outcome, const UnguardedBridge& bridge) {
  if (!Replies(outcome, bridge) || outcome.answer.arguments().isEmpty()) return false;
  const auto extents = outcome.answer.arguments().at(0).value<QDBusArgument>();
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  extents.beginStructure();
  extents >> x >> y >> width >> height;
  extents.endStructure();
  // A difference in any of the four numbers counts. With a button at 10 52 80 30 in a window at
  // 120 90, a reply of 130 142 80 30 gives true.
  return QRect(x, y, width, height) != bridge.ButtonInWindow();
}

struct FaultCase {
  std::string name;
  AtSpiCheck check;
  // A key into the paths the widget program printed at its start, such as "cell", not a D-Bus
  // path.
  const char* object;
  const char* interface;
  const char* member;
  // The C++ types decide the D-Bus signature: {0, 3U} is sent as "iu", and an empty list as a call
  // without a body.
  QVariantList arguments;
  // Also compared by address in the test, where ReadsAstray selects the run under valgrind.
  Sign fault;
};

// Googletest finds this by argument-dependent lookup, so it must stay in FaultCase's namespace.
void PrintTo(const FaultCase& row, std::ostream* out) { PrintCase(row, out); }

QString Describe(const Outcome& outcome) {
  // Tested first, because a crash also leaves a NoReply error in the answer, which would hide what
  // happened.
  if (outcome.crashed) return QStringLiteral("a crash");
  if (outcome.answer.type() == QDBusMessage::ErrorMessage) {
    return outcome.answer.errorName() + QStringLiteral(": ") + outcome.answer.errorMessage();
  }
  // The signature stands in for the values: a structure of four ints reads "a reply of ((iiii))".
  return QStringLiteral("a reply of (%1)").arg(outcome.answer.signature());
}

// Gives an argument the D-Bus type "v", which the third argument of Properties.Set has; a bare 3
// would go as "i".
QVariant Variant(const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); }

// Used both as the interface called and as an argument, where QVariant turns the C string into a
// QString, sent as "s".
const char* const kProperties = "org.freedesktop.DBus.Properties";
const char* const kAccessible = "org.a11y.atspi.Accessible";
const char* const kTable = "org.a11y.atspi.Table";

// Qt's AT-SPI bridge, unguarded, given the call that a check of the guard
// refuses: it must show the check's fault where the check says Qt has it,
// and not show it elsewhere.
class QtFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(QtFaultTest, ShowsTheFaultExactlyWhereTheCheckSaysQtHasIt) {
  const FaultCase& row = GetParam();
#ifdef ZUMEKO_SANITIZED
  // Only the rows that need memcheck are skipped; the others still run in a sanitized build.
  if (row.fault == ReadsAstray) GTEST_SKIP() << "valgrind cannot watch a program built with the sanitizers";
#endif
  UnguardedBridge bridge(row.fault == ReadsAstray ? Watch::Memcheck : Watch::None);
  // The bus name and paths are known only once the program is ready. Said() ends the program,
  // which is harmless here as the message is built only on failure.
  ASSERT_TRUE(bridge.Ready()) << "Qt's widgets did not come onto the bus: " << bridge.Said().toStdString();

  // Call ends the program and drains its standard error, so there can be no second call, and the
  // messages below use outcome.said.
  const Outcome outcome =
      bridge.Call(QLatin1String(row.object), QLatin1String(row.interface), QLatin1String(row.member), row.arguments);

  // The version of the library loaded at run time, not of the headers compiled against.
  const QVersionNumber qt = QLibraryInfo::version();
  const AtSpiCheckInfo& check = InfoOf(row.check);
  const std::string release = std::to_string(qt.majorVersion()) + "." + std::to_string(qt.minorVersion());
  const std::string answered = " (it answered with " + Describe(outcome).toStdString() + ")";
  if (HasFault(check, qt)) {
    // The check's fault text is spliced in after "no longer" or "still", so it has to read as a
    // verb phrase.
    EXPECT_TRUE(row.fault(outcome, bridge))
        << "Qt " << qt.toString().toStdString() << " no longer " << check.fault << answered << ": the guard's check "
        << check.name << " can go for Qt " << release
        << " (its fixed_in in AtSpiChecks.cpp)\nQt said: " << outcome.said.toStdString();
  } else {
    EXPECT_FALSE(row.fault(outcome, bridge))
        << "Qt " << qt.toString().toStdString() << " still " << check.fault << answered << ": Qt " << release
        << " needs the guard's check " << check.name
        << " too (its fixed_in in AtSpiChecks.cpp)\nQt said: " << outcome.said.toStdString();
  }
}

// One call or more for each check: what the check refuses, and how Qt's
// fault shows in its answer.
const std::vector<FaultCase>& Rows() {
  // Arguments depend on the widgets built in UnguardedWidgets.cpp: the table has 2 rows, so row 2
  // is the first past the end, and the button has a single action, so action 1 does not exist.
  // Changing those widgets can turn a bad call into a valid one.
  static const std::vector<FaultCase> rows = {
      FaultCase{"GetAll", AtSpiCheck::PropertiesArguments, "button", kProperties, "GetAll", {kAccessible}, ReadsAstray},
      FaultCase{"GetWithoutArguments", AtSpiCheck::PropertiesArguments, "button", kProperties, "Get", {}, Crashes},
      FaultCase{"GetWithoutAProperty",
                AtSpiCheck::PropertiesArguments,
                "button",
                kProperties,
                "Get",
                {kAccessible},
                ReadsAstray},
      FaultCase{"PropertiesMemberWithoutArguments",
                AtSpiCheck::PropertiesArguments,
                "button",
                kProperties,
                "Frobnicate",
                {},
                Crashes},
      FaultCase{"GetWithAnArgumentMore",
                AtSpiCheck::PropertiesSignature,
                "cell",
                kProperties,
                "Get",
                {kTable, "NRows", QStringLiteral("x")},
                Crashes},
      FaultCase{"TableMethodOfACell", AtSpiCheck::InterfaceOffered, "cell", kTable, "GetNRows", {}, Crashes},
      FaultCase{
          "TablePropertyOfACell", AtSpiCheck::InterfaceOffered, "cell", kProperties, "Get", {kTable, "NRows"}, Crashes},
      FaultCase{"GetOfAMethodsName",
                AtSpiCheck::PropertyOffered,
                "table",
                kProperties,
                "Get",
                {kAccessible, "ChildAtIndex"},
                Replies},
      FaultCase{"SetOfAReadOnlyProperty",
                AtSpiCheck::PropertyOffered,
                "text",
                kProperties,
                "Set",
                {"org.a11y.atspi.Text", "CaretOffset", Variant(3)},
                Replies},
      FaultCase{"SetOfAValueOfAnotherType",
                AtSpiCheck::PropertyType,
                "value",
                kProperties,
                "Set",
                {"org.a11y.atspi.Value", "CurrentValue", Variant(QStringLiteral("7"))},
                Replies},
      FaultCase{"UnlistedMethodWithoutArguments",
                AtSpiCheck::MethodOffered,
                "value",
                "org.a11y.atspi.Value",
                "SetCurrentValue",
                {},
                Crashes},
      FaultCase{"MethodWithoutArguments", AtSpiCheck::Arguments, "table", kAccessible, "GetChildAtIndex", {}, Crashes},
      FaultCase{"MethodWithAnArgumentOfAnotherType",
                AtSpiCheck::Arguments,
                "table",
                kAccessible,
                "GetChildAtIndex",
                {QStringLiteral("x")},
                Replies},
      FaultCase{"ChildPastTheLast",
                AtSpiCheck::ChildIndex,
                "button",
                kAccessible,
                "GetChildAtIndex",
                {0},
                RepliesTheNullObject},
      FaultCase{"ExtentsInAnUnknownKind",
                AtSpiCheck::ComponentCoordinateType,
                "button",
                "org.a11y.atspi.Component",
                "GetExtents",
                {3U},
                Replies},
      FaultCase{"CharacterExtentsInAnUnknownKind",
                AtSpiCheck::TextCoordinateType,
                "text",
                "org.a11y.atspi.Text",
                "GetCharacterExtents",
                {0, 3U},
                Replies},
      FaultCase{"CellPastTheLastRow", AtSpiCheck::CellOfTable, "table", kTable, "IsSelected", {2, 0}, CrashesOrReplies},
      FaultCase{"ExtentsInWindowCoordinates",
                AtSpiCheck::WindowCoordinates,
                "button",
                "org.a11y.atspi.Component",
                "GetExtents",
                {1U},
                RepliesAnotherPlace},
      FaultCase{"DeclinedCall",
                AtSpiCheck::Declined,
                "button",
                "org.a11y.atspi.Action",
                "DoAction",
                {1},
                SaysTheObjectIsGone},
  };
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Calls, QtFaultTest, ::testing::ValuesIn(Rows()), CaseName{});

// A check without a call here could outlive its fault unnoticed.
TEST(QtFaultRows, CallEveryCheck) {
  for (const AtSpiCheckInfo& check : AtSpiCheckInfos()) {
    // One matching row is enough, and EXPECT rather than ASSERT lets a single run name every check
    // that lacks one.
    EXPECT_TRUE(std::ranges::any_of(Rows(), [&](const FaultCase& row) { return row.check == check.check; }))
        << "no call here plays what the check " << check.name << " refuses";
  }
}

}  // namespace
}  // namespace zumeko::testing
