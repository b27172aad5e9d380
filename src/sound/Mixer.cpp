#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zumeko {
namespace {

// Frames mixed at a time, in a buffer on the stack.
constexpr std::size_t kBlockFrames = 256;

}  // namespace

void Mixer::Start(const Cue& cue) {
  std::int64_t delay = 0;
  if (cue.kind == Cue::Kind::Win || cue.kind == Cue::Kind::Loss) {
    for (const Voice& voice : voices_) {
      if (voice.Playing() && voice.Kind() == Cue::Kind::Disc) {
        delay = std::max(delay, voice.Left() + Frames(kResultAfterDisc));
      }
    }
  }
  for (std::size_t tried = 0; tried < voices_.size(); ++tried) {
    const std::size_t index = (next_ + tried) % voices_.size();
    if (!voices_[index].Playing()) {
      next_ = index;
      break;
    }
  }
  voices_[next_] = Voice(cue, delay);
  next_ = (next_ + 1) % voices_.size();
}

bool Mixer::Playing() const {
  return std::ranges::any_of(voices_, [](const Voice& voice) { return voice.Playing(); });
}

std::int16_t Limited(float mixed) {
  const double magnitude = std::abs(static_cast<double>(mixed));
  double limited = magnitude;
  if (magnitude > kLimiterKnee) {
    const double room = 1.0 - kLimiterKnee;
    limited = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
  }
  // Below full scale by at least one step, whatever the rounding.
  constexpr double kTop = std::numeric_limits<std::int16_t>::max() - 1;
  return static_cast<std::int16_t>(std::lround(std::copysign(std::min(limited * kTop, kTop), mixed)));
}

void Mixer::Mix(std::int16_t* out, std::size_t frames) {
  std::array<float, kBlockFrames * kChannels> block{};
  while (frames > 0) {
    const std::size_t count = std::min(frames, kBlockFrames);
    std::fill_n(block.begin(), count * kChannels, 0.0F);
    for (Voice& voice : voices_) {
      if (voice.Playing()) voice.AddTo(block.data(), count);
    }
    for (std::size_t sample = 0; sample < count * kChannels; ++sample) *out++ = Limited(block[sample]);
    frames -= count;
  }
}

}  // namespace zumeko
