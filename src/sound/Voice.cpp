#include "sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zumeko {

Voice::Voice(const Cue& cue, std::int64_t delay) : shape_(ShapeOf(cue)), kind_(cue.kind), frame_(-delay) {
  // Equal power: a disc in the middle is as loud as one at either side.
  const double angle = (shape_.pan + 1.0) * std::numbers::pi / 4.0;
  left_ = static_cast<float>(std::cos(angle));
  right_ = static_cast<float>(std::sin(angle));
  for (std::size_t index = 0; index < shape_.note_count; ++index) {
    const Note& note = shape_.notes[index];
    length_ = std::max(length_, Frames(note.start + note.length));
  }
}

double NoteLevel(const Timbre& timbre, std::int64_t frame, std::int64_t length, double faster) {
  if (frame < 0 || frame >= length) return 0.0;
  const auto attack = static_cast<double>(Frames(timbre.attack));
  const auto decay = static_cast<double>(Frames(timbre.decay));
  const auto release = static_cast<double>(std::min(Frames(kRelease), length));
  const auto at = static_cast<double>(frame);
  const double rise = std::min(1.0, (at + 1.0) / attack);
  const double fall = std::exp(-std::max(0.0, at - attack) * faster / decay);
  const double fade = std::min(1.0, static_cast<double>(length - frame) / release);
  return rise * fall * fade;
}

bool Voice::AddTo(float* mix, std::size_t frames) {
  for (std::size_t out = 0; out < frames && Playing(); ++out, ++frame_) {
    if (frame_ < 0) continue;
    double sample = 0.0;
    for (std::size_t index = 0; index < shape_.note_count; ++index) {
      const Note& note = shape_.notes[index];
      const std::int64_t at = frame_ - Frames(note.start);
      const std::int64_t length = Frames(note.length);
      if (at < 0 || at >= length) continue;
      const double seconds = static_cast<double>(at) / kSampleRate;
      for (const Partial& partial : note.timbre->partials) {
        if (partial.level == 0.0) continue;
        sample += partial.level * NoteLevel(*note.timbre, at, length, partial.faster) *
                  std::sin(2.0 * std::numbers::pi * partial.ratio * note.pitch * seconds);
      }
    }
    const auto level = static_cast<float>(sample * shape_.volume);
    mix[2 * out] += level * left_;
    mix[2 * out + 1] += level * right_;
  }
  return Playing();
}

}  // namespace zumeko
