// The sounds as they are mixed for a device: where each disc is heard and at
// which pitch, how long, and that no mix clips.

#include "sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "sound/SoundDesign.h"

namespace zumeko {
namespace {

using Frames16 = std::vector<std::int16_t>;

// The first `length` of the mix of `cues`, all started at once.
Frames16 Mixed(std::initializer_list<Cue> cues, std::chrono::milliseconds length) {
  Mixer mixer;
  for (const Cue& cue : cues) mixer.Start(cue);
  Frames16 mixed(static_cast<std::size_t>(Frames(length) * kChannels));
  mixer.Mix(mixed.data(), mixed.size() / kChannels);
  return mixed;
}

double Rms(const Frames16& mixed, int channel) {
  double sum = 0;
  for (auto index = static_cast<std::size_t>(channel); index < mixed.size(); index += kChannels) {
    sum += static_cast<double>(mixed[index]) * mixed[index];
  }
  return std::sqrt(sum * kChannels / static_cast<double>(mixed.size()));
}

// How strongly the mix holds `pitch`, both channels together.
double Strength(const Frames16& mixed, double pitch) {
  double real = 0;
  double imaginary = 0;
  for (std::size_t frame = 0; frame < mixed.size() / kChannels; ++frame) {
    const double sample = mixed[frame * kChannels] + mixed[frame * kChannels + 1];
    const double angle = 2 * std::numbers::pi * pitch * static_cast<double>(frame) / kSampleRate;
    real += sample * std::cos(angle);
    imaginary += sample * std::sin(angle);
  }
  return std::hypot(real, imaginary);
}

// The last frame heard, in milliseconds from the start.
double HeardFor(const Frames16& mixed) {
  std::size_t heard = mixed.size();
  while (heard > 0 && mixed[heard - 1] == 0) --heard;
  return static_cast<double>(heard) / kChannels * 1000.0 / kSampleRate;
}

// Column 1 at the left to column 9 at the right, each further right than the
// last; the row by its own pitch among the rows', whichever side's disc.
TEST(MixerTest, EveryDiscIsHeardInItsColumnsPlaceAtItsRowsPitch) {
  double last_place = -1;
  for (int column = 1; column <= kColumnCount; ++column) {
    const Frames16 mixed = Mixed({Cue::Disc(Side::Player, column, 6)}, kDiscLength);
    const double place = Rms(mixed, 1) / (Rms(mixed, 0) + Rms(mixed, 1));
    EXPECT_GT(place, last_place) << "column " << column;
    last_place = place;
  }
  for (const Side side : kSides) {
    for (int row = 1; row <= kRowCount; ++row) {
      const Frames16 mixed = Mixed({Cue::Disc(side, 5, row)}, kDiscLength);
      for (int other = 1; other <= kRowCount; ++other) {
        if (other == row) continue;
        EXPECT_GT(Strength(mixed, RowPitch(row)), 4 * Strength(mixed, RowPitch(other)))
            << "row " << row << " beside row " << other;
      }
    }
  }
}

// A disc is heard for at most a quarter of a second, so that it never hides
// the next; a refused move for less; a result for longer, as a motif.
TEST(MixerTest, EachSoundIsHeardForItsOwnLength) {
  constexpr auto kLong = std::chrono::milliseconds(2000);
  EXPECT_LE(HeardFor(Mixed({Cue::Disc(Side::Player, 1, 1)}, kLong)), 250);
  EXPECT_LE(HeardFor(Mixed({Cue::Disc(Side::Computer, 9, 6)}, kLong)), 250);
  EXPECT_LE(HeardFor(Mixed({Cue::Refused(4)}, kLong)), 150);
  EXPECT_GT(HeardFor(Mixed({Cue::Win()}, kLong)), 500);
  EXPECT_GT(HeardFor(Mixed({Cue::Loss()}, kLong)), 500);
  EXPECT_GT(HeardFor(Mixed({Cue::NewGame()}, kLong)), 250);
}

// A result that comes as a disc is heard begins once the disc has ended.
TEST(MixerTest, AResultWaitsForTheDiscHeard) {
  constexpr auto kLong = std::chrono::milliseconds(1500);
  const Frames16 disc = Mixed({Cue::Disc(Side::Player, 2, 6)}, kLong);
  const Frames16 both = Mixed({Cue::Disc(Side::Player, 2, 6), Cue::Win()}, kLong);
  const auto apart = static_cast<std::size_t>(Frames(kDiscLength + kResultAfterDisc) * kChannels);
  EXPECT_TRUE(std::equal(disc.begin(), disc.begin() + static_cast<std::ptrdiff_t>(apart), both.begin()));
  EXPECT_NE(disc, both);
}

// However many sounds meet, and however loud, the mix stays below full
// scale.
TEST(MixerTest, NothingClips) {
  const Frames16 mixed = Mixed({Cue::Refused(5), Cue::Refused(5), Cue::Refused(5), Cue::Disc(Side::Player, 5, 6),
                                Cue::Disc(Side::Computer, 5, 6), Cue::NewGame(), Cue::Refused(5), Cue::Refused(5),
                                Cue::Refused(5), Cue::Refused(5)},
                               std::chrono::milliseconds(300));
  const auto loudest = std::ranges::max(mixed, {}, [](std::int16_t sample) { return std::abs(sample); });
  EXPECT_LT(std::abs(loudest), 32767);
  EXPECT_GT(std::abs(loudest), 26000) << "the mix above the limiter's knee";
  EXPECT_LT(Limited(100.0F), 32767);
  EXPECT_GT(Limited(-100.0F), -32767);
  EXPECT_EQ(Limited(0.5F), 16383);
}

}  // namespace
}  // namespace zumeko
