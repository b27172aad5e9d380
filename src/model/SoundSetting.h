#pragma once

#include <cstdint>

namespace zumeko {

// What the game's sound has come to: off, as it starts until the player turns
// it on; on, playing; or wanted on, with no device to play on.
enum class SoundSetting : std::uint8_t { Off, On, NoDevice };

}  // namespace zumeko
