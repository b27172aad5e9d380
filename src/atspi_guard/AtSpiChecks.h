#pragma once

#include <QVersionNumber>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

namespace zumeko {

// The guard's checks: each refuses, or answers itself, one kind of call that
// Qt's AT-SPI bridge mishandles.
enum class AtSpiCheck : std::uint8_t {
  PropertiesArguments,
  PropertiesSignature,
  InterfaceOffered,
  PropertyOffered,
  PropertyType,
  MethodOffered,
  Arguments,
  ChildIndex,
  ComponentCoordinateType,
  TextCoordinateType,
  CellOfTable,
  WindowCoordinates,
  Declined,
};
inline constexpr std::size_t kAtSpiCheckCount = static_cast<std::size_t>(AtSpiCheck::Declined) + 1;

// A Qt release: its major and minor version.
struct QtRelease {
  int major;
  int minor;
};

struct AtSpiCheckInfo {
  AtSpiCheck check;
  const char* name;
  // What Qt's bridge does with the call the check refuses, as in "Qt 6.4 ...".
  const char* fault;
  // The first release without the fault; none while the newest Qt tried
  // still has it. Every older Qt has it.
  std::optional<QtRelease> fixed_in;
};

// Every check, in the order of AtSpiCheck.
std::span<const AtSpiCheckInfo> AtSpiCheckInfos();
const AtSpiCheckInfo& InfoOf(AtSpiCheck check);

bool HasFault(const AtSpiCheckInfo& info, const QVersionNumber& qt);

using AtSpiChecks = std::bitset<kAtSpiCheckCount>;

// The checks a Qt needs: those whose fault it has.
AtSpiChecks AtSpiChecksFor(const QVersionNumber& qt);
inline AtSpiChecks EveryAtSpiCheck() { return AtSpiChecks().set(); }
inline bool Applies(const AtSpiChecks& checks, AtSpiCheck check) {
  return checks.test(static_cast<std::size_t>(check));
}

}  // namespace zumeko
