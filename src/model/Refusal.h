#pragma once

#include <cstdint>

namespace zumeko {

// Why a press made no move: the marker was hidden by its turn, its column is
// full, or the game is over.
enum class Refusal : std::uint8_t { NotShown, ColumnFull, GameOver };

}  // namespace zumeko
