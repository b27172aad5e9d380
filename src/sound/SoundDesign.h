#pragma once

#include <array>
#include <chrono>

#include "model/Board.h"
#include "sound/Cue.h"

namespace zumeko {

using std::chrono_literals::operator""ms;

// Every number of the game's sounds, in one place. A disc tells where it
// landed: its column by its place between the speakers, 1 at the left, 9 at
// the right; its row by its pitch, the bottom row lowest, on the notes of a
// major pentatonic scale, so that any two discs sound well together. Each
// side has a timbre of its own. The result, a refused move and a new game
// each have a shape of their own, and each kind its own volume.

inline constexpr int kSampleRate = 48000;  // frames per second
inline constexpr int kChannels = 2;        // left, right

// Where a column is heard: -1 is the left speaker alone, 1 the right alone.
// The outer columns stay short of a single speaker, which is tiring on
// headphones.
inline constexpr double kOuterColumnPan = 0.8;
constexpr double ColumnPan(int column) {
  constexpr int kMiddle = (kColumnCount + 1) / 2;
  return kOuterColumnPan * (column - kMiddle) / (kMiddle - 1);
}

// The pitch of each row, row 1 (the top) first: C6, A5, G5, E5, D5, C5.
inline constexpr std::array<double, kRowCount> kRowPitches{1046.50, 880.00, 783.99, 659.26, 587.33, 523.25};  // Hz
constexpr double RowPitch(int row) { return kRowPitches[static_cast<std::size_t>(row - 1)]; }

// A partial of a timbre: its frequency as a multiple of the note's, its level
// beside the note's own, and how much faster than the note it dies away.
struct Partial {
  double ratio;
  double level;
  double faster;
};

// A timbre: a short rise, then a fall with the given time constant; the
// last kRelease of a note fades to nothing, so that no note ends in a click.
struct Timbre {
  std::chrono::milliseconds attack;
  std::chrono::milliseconds decay;
  std::array<Partial, 3> partials;
};
inline constexpr std::chrono::milliseconds kRelease = 12ms;

// The player's red discs: a soft wooden mallet, the fourth partial as a
// marimba's.
inline constexpr Timbre kMalletTimbre{4ms, 70ms, {{{1.0, 1.0, 1.0}, {4.0, 0.18, 3.0}, {0.0, 0.0, 1.0}}}};
// The computer's green discs: a glassy chime, brighter, ringing longer.
inline constexpr Timbre kChimeTimbre{2ms, 110ms, {{{1.0, 1.0, 1.0}, {2.0, 0.30, 1.5}, {3.0, 0.12, 2.0}}}};
// A refused move: a hollow low reed, the odd partials alone.
inline constexpr Timbre kReedTimbre{6ms, 80ms, {{{1.0, 1.0, 1.0}, {3.0, 0.30, 1.0}, {5.0, 0.10, 1.5}}}};

// One note of a sound: when it starts after the sound's start, how long it
// lasts, its pitch and its timbre.
struct Note {
  std::chrono::milliseconds start;
  std::chrono::milliseconds length;
  double pitch;  // Hz
  const Timbre* timbre;
};

inline constexpr std::size_t kMostNotes = 4;

// A sound: its notes, its volume (the peak of a single note, of full scale)
// and where it is heard.
struct SoundShape {
  std::array<Note, kMostNotes> notes;
  std::size_t note_count;
  double volume;
  double pan;
};

// A disc is heard for no longer than this, so that it never hides the next.
inline constexpr std::chrono::milliseconds kDiscLength = 220ms;
inline constexpr double kDiscVolume = 0.28;

// The player wins: C5 E5 G5 C6, rising, the chime's bright timbre.
inline constexpr double kWinVolume = 0.26;
inline constexpr std::array<Note, kMostNotes> kWinNotes{{{0ms, 200ms, 523.25, &kChimeTimbre},
                                                         {110ms, 200ms, 659.26, &kChimeTimbre},
                                                         {220ms, 200ms, 783.99, &kChimeTimbre},
                                                         {330ms, 420ms, 1046.50, &kChimeTimbre}}};
// The computer wins: G4 Eb4 C4, falling in minor, the mallet's dull timbre.
inline constexpr double kLossVolume = 0.30;
inline constexpr std::array<Note, kMostNotes> kLossNotes{{{0ms, 220ms, 392.00, &kMalletTimbre},
                                                          {170ms, 220ms, 311.13, &kMalletTimbre},
                                                          {340ms, 480ms, 261.63, &kMalletTimbre},
                                                          {}}};
// A refused move: one short low note, heard in the column that refused it.
inline constexpr Note kRefusedNote{0ms, 130ms, 130.81, &kReedTimbre};  // C3
inline constexpr double kRefusedVolume = 0.35;
// A new game: two soft notes up a fourth, G4 then C5, in the middle.
inline constexpr double kNewGameVolume = 0.22;
inline constexpr std::array<Note, kMostNotes> kNewGameNotes{
    {{0ms, 160ms, 392.00, &kChimeTimbre}, {90ms, 200ms, 523.25, &kChimeTimbre}, {}, {}}};

// What a cue sounds like.
constexpr SoundShape ShapeOf(const Cue& cue) {
  switch (cue.kind) {
    case Cue::Kind::Disc: {
      const Timbre* timbre = cue.side == Side::Player ? &kMalletTimbre : &kChimeTimbre;
      return {{{{0ms, kDiscLength, RowPitch(cue.row), timbre}}}, 1, kDiscVolume, ColumnPan(cue.column)};
    }
    case Cue::Kind::Win:
      return {kWinNotes, 4, kWinVolume, 0.0};
    case Cue::Kind::Loss:
      return {kLossNotes, 3, kLossVolume, 0.0};
    case Cue::Kind::Refused:
      return {{{kRefusedNote}}, 1, kRefusedVolume, ColumnPan(cue.column)};
    case Cue::Kind::NewGame:
      return {kNewGameNotes, 2, kNewGameVolume, 0.0};
  }
  return {};
}

// A result comes as the last disc lands, or soon after: it waits until that
// disc's sound has ended, and this much more, so that both are heard.
inline constexpr std::chrono::milliseconds kResultAfterDisc = 60ms;

// How many sounds may be heard at once: more than the game ever makes (a
// disc, the result and refused presses); the oldest gives way to a new one.
inline constexpr std::size_t kMostVoices = 8;
// Where the mix begins to be rounded off, of full scale: above it, however
// many sounds meet, the mix approaches full scale and never reaches it, so
// that nothing clips.
inline constexpr double kLimiterKnee = 0.8;

}  // namespace zumeko
