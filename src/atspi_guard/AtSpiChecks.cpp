#include "atspi_guard/AtSpiChecks.h"

#include <cassert>

namespace zumeko {
namespace {

// Each fault as Qt 6.4 (Debian 12), 6.8 (Debian 13) and 6.11 (Debian
// unstable) were seen to have it, unguarded; the versions between were not
// tried. The tests in tests/atspi_guard/qt_faults play each check's call on
// the Qt they run with, and fail once a row here is no longer true of it.
const AtSpiCheckInfo kInfos[] = {
    // Fixed in 6.11, which asks how many arguments came.
    {AtSpiCheck::PropertiesArguments, "PropertiesArguments",
     "reads a Properties call's interface and property without asking whether they were given: it crashes on "
     "Get() and reads past the one argument of GetAll",
     QtRelease{6, 11}},
    {AtSpiCheck::PropertiesSignature, "PropertiesSignature",
     "reads a Properties call with two arguments or more as the Get or Set of what they name, whatever its member "
     "and its other arguments: it crashes on Get of a table's property with one argument more, asked of a cell",
     std::nullopt},
    {AtSpiCheck::InterfaceOffered, "InterfaceOffered", "crashes on a table's method or property called on a cell",
     std::nullopt},
    // Qt reads a Get or Set as the call of the method named Get or Set and
    // the property's name.
    {AtSpiCheck::PropertyOffered, "PropertyOffered",
     "answers a Get or Set of a property that the object does not offer so, as a call of the method of that name",
     std::nullopt},
    {AtSpiCheck::PropertyType, "PropertyType", "takes a Set of a value of another type than the property's",
     std::nullopt},
    {AtSpiCheck::MethodOffered, "MethodOffered",
     "crashes on a method it does not list, called without the arguments it reads", std::nullopt},
    {AtSpiCheck::Arguments, "Arguments",
     "reads a method's arguments without asking for their number and types: it crashes on a call without them",
     std::nullopt},
    {AtSpiCheck::ChildIndex, "ChildIndex", "answers the null object for a child past the last", std::nullopt},
    // Qt 6.8 declines them, and the guard's answer to a declined call does.
    {AtSpiCheck::ComponentCoordinateType, "ComponentCoordinateType",
     "answers an object's extents in a kind of coordinates that AT-SPI has not, as window coordinates",
     QtRelease{6, 8}},
    {AtSpiCheck::TextCoordinateType, "TextCoordinateType",
     "answers a character's extents in a kind of coordinates that AT-SPI has not", std::nullopt},
    // Qt 6.4 crashes on most such calls; 6.8 and later answer them as if
    // the cell were there: not selected, of extent 0.
    {AtSpiCheck::CellOfTable, "CellOfTable", "answers a call for a cell off the table, or crashes on it", std::nullopt},
    // Qt 6.4 moves the left and top edges by the window's origin and keeps the
    // right and bottom ones, so that a 34 by 36 cell comes back as large as
    // the window's offset on the screen.
    {AtSpiCheck::WindowCoordinates, "WindowCoordinates", "answers an object's extents in window coordinates untruly",
     QtRelease{6, 8}},
    {AtSpiCheck::Declined, "Declined",
     "declines a call it does not answer without an error of its own, and the bus tells the client the object is "
     "gone",
     std::nullopt},
};
static_assert(std::size(kInfos) == kAtSpiCheckCount);

}  // namespace

std::span<const AtSpiCheckInfo> AtSpiCheckInfos() { return kInfos; }

const AtSpiCheckInfo& InfoOf(AtSpiCheck check) {
  const AtSpiCheckInfo& info = kInfos[static_cast<std::size_t>(check)];
  assert(info.check == check);
  return info;
}

bool HasFault(const AtSpiCheckInfo& info, const QVersionNumber& qt) {
  return !info.fixed_in || qt < QVersionNumber(info.fixed_in->major, info.fixed_in->minor);
}

AtSpiChecks AtSpiChecksFor(const QVersionNumber& qt) {
  AtSpiChecks checks;
  for (const AtSpiCheckInfo& info : kInfos) checks[static_cast<std::size_t>(info.check)] = HasFault(info, qt);
  return checks;
}

}  // namespace zumeko
