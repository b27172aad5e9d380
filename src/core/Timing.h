#pragma once

#include <chrono>

namespace zumeko {

using std::chrono_literals::operator""ms;

// The rhythm of the game. A move takes kMarkerHideWait, then kDiscRestWait +
// kDiscGapWait for every row its disc falls below row 1: 50 ms into row 1,
// 800 ms into row 6.
inline constexpr std::chrono::milliseconds kTickInterval = 500ms;
inline constexpr std::chrono::milliseconds kMarkerHideWait = 50ms;
inline constexpr std::chrono::milliseconds kDiscRestWait = 100ms;  // a disc is seen in a row before it leaves
inline constexpr std::chrono::milliseconds kDiscGapWait = 50ms;    // then the next row's picture is shown

}  // namespace zumeko
