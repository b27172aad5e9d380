#pragma once

#include <QColor>

namespace zumeko {

// Every colour of the window, in one place.

inline constexpr QColor kBackgroundWhite{255, 255, 255};
inline constexpr QColor kWindowText{0, 0, 0};

// The board: a bright blue frame whose holes show a darker blue crescent on
// their left, as if the frame had depth.
inline constexpr QColor kFrameBlue{0, 72, 255};
inline constexpr QColor kHoleCrescentBlue{0, 34, 160};

inline constexpr QColor kRedFace{255, 0, 0};
inline constexpr QColor kRedRing{128, 0, 0};
inline constexpr QColor kRedMarkerEdge{217, 0, 0};
inline constexpr QColor kGreenFace{0, 255, 0};
inline constexpr QColor kGreenRing{0, 128, 0};
inline constexpr QColor kGreenShade{0, 236, 0};
inline constexpr QColor kGreenMarkerEdge{0, 234, 0};

inline constexpr QColor kPlayerBannerMaroon{128, 0, 0};
inline constexpr QColor kComputerBannerGreen{0, 128, 0};

inline constexpr QColor kButtonFaceSilver{192, 192, 192};
inline constexpr QColor kButtonHoverRed{255, 128, 128};
inline constexpr QColor kButtonBorderGrey{128, 128, 128};
inline constexpr QColor kButtonText{0, 0, 0};

inline constexpr QColor kCursorFrame{0, 0, 0};

}  // namespace zumeko
