#pragma once

#include <string_view>

namespace zumeko {

// Every text the window shows, in one place, in UTF-8. The game speaks Dutch.

inline constexpr std::string_view kTitleText = "Zumeko";
inline constexpr std::string_view kPlayerBannerText = "JIJ WINT";
inline constexpr std::string_view kComputerBannerText = "IK WIN";
inline constexpr std::string_view kNewGameText = "Opnieuw";
inline constexpr std::string_view kInitialScoreText = "0";

}  // namespace zumeko
