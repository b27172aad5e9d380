#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/Cue.h"
#include "sound/SoundDesign.h"

namespace zumeko {

// One sound as it plays: renders its cue's shape frame after frame, each
// note computed as it goes, so that nothing is stored or allocated.
class Voice {
 public:
  Voice() = default;
  // The cue's sound, beginning `delay` frames from now.
  explicit Voice(const Cue& cue, std::int64_t delay = 0);

  // Adds the next `frames` frames of the sound to `mix`, left and right
  // interleaved; returns false once the sound has ended.
  bool AddTo(float* mix, std::size_t frames);
  bool Playing() const { return frame_ < length_; }
  // How many frames are left to hear, its delay included.
  std::int64_t Left() const { return length_ - frame_; }
  Cue::Kind Kind() const { return kind_; }

 private:
  SoundShape shape_{};
  Cue::Kind kind_ = Cue::Kind::Disc;
  float left_ = 0;  // the pan's share of each speaker
  float right_ = 0;
  std::int64_t frame_ = 0;
  std::int64_t length_ = 0;
};

// The level of a note of `timbre` and `length` frames, `frame` frames after
// it began, for a partial dying `faster` times as fast as the note: rises,
// falls, and fades away over its last kRelease.
double NoteLevel(const Timbre& timbre, std::int64_t frame, std::int64_t length, double faster);

// Frames of a duration, at the sounds' rate.
constexpr std::int64_t Frames(std::chrono::milliseconds duration) {
  return static_cast<std::int64_t>(duration.count()) * kSampleRate / 1000;
}

}  // namespace zumeko
