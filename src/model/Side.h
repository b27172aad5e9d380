#pragma once

#include <cstdint>

#include "model/Board.h"

namespace zumeko {

// The user plays the red discs, the computer the green ones.
enum class Side : std::uint8_t { Player, Computer };

inline constexpr Side kSides[] = {Side::Player, Side::Computer};

constexpr CellCode DiscCode(Side side) { return side == Side::Player ? kPlayerDisc : kComputerDisc; }

constexpr Side Opponent(Side side) { return side == Side::Player ? Side::Computer : Side::Player; }

// The sum of a line that holds `discs` discs of `side` and no other disc.
constexpr CellCode LineSum(Side side, int discs) { return discs * DiscCode(side); }

}  // namespace zumeko
