#pragma once

#include "sound/Cue.h"

namespace zumeko {

// What a sound device's output reports, from its own thread: whether it
// could be opened, and, once open, that it was lost (its server went away).
class SoundOutputListener {
 public:
  virtual void Opened(bool playing) = 0;
  virtual void Lost() = 0;

 protected:
  SoundOutputListener() = default;
  SoundOutputListener(const SoundOutputListener&) = default;
  SoundOutputListener& operator=(const SoundOutputListener&) = default;
  ~SoundOutputListener() = default;
};

// A sound device's output, as the game plays on it: it takes a cue from any
// thread and never makes the caller wait. Made by the audio module, in the
// thread whose event loop it then runs in, and destroyed there.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Play(const Cue& cue) = 0;

 protected:
  SoundOutput() = default;
  SoundOutput(const SoundOutput&) = default;
  SoundOutput& operator=(const SoundOutput&) = default;
};

// The audio module's one entry, found by this name: opens the system's
// default output, in the calling thread, and reports to `listener`.
using OpenSoundOutputFunction = SoundOutput* (*)(SoundOutputListener& listener);
inline constexpr const char* kOpenSoundOutputName = "zumeko_open_sound_output";

}  // namespace zumeko
