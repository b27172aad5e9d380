#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sound/Cue.h"
#include "sound/SoundDesign.h"
#include "sound/Voice.h"

namespace zumeko {

// The sounds that play at once, mixed into the 16-bit stereo frames a
// device takes. Allocates nothing, so that it may run on a device's thread
// at any moment.
class Mixer {
 public:
  // The cue starts with the next frame mixed; a result, once the discs
  // heard have ended (kResultAfterDisc).
  void Start(const Cue& cue);
  // Writes the next `frames` frames, left and right interleaved; silence
  // once every sound has ended.
  void Mix(std::int16_t* out, std::size_t frames);
  // Whether any sound is still heard.
  bool Playing() const;

 private:
  std::array<Voice, kMostVoices> voices_{};
  std::size_t next_ = 0;  // the voice the next cue takes: a free one, or the oldest
};

// A mixed sample, rounded off above kLimiterKnee so that it stays below full
// scale however many sounds meet, as 16 bits.
std::int16_t Limited(float mixed);

}  // namespace zumeko
