#pragma once

#include <QAudioSink>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

#include "sound/Cue.h"
#include "sound/Mixer.h"
#include "sound/SoundDesign.h"
#include "sound/SoundOutput.h"

namespace zumeko {

// The output on the system's default audio device, through Qt Multimedia's
// QAudioSink: the sound server on Linux (PipeWire or PulseAudio), WASAPI on
// Windows. It lives in a thread of its own, whose event loop feeds the
// device; a cue from the window's thread waits in a short queue for it.
//
// The device is kept only a little ahead of what is heard, kLead, so that a
// cue starts at most that late; fed every kFeedInterval while a sound plays,
// and not at all once every sound has ended, so that a silent game wakes
// nothing. A device that runs dry between sounds starts the next one as soon
// as it comes.
class DeviceOutput final : public QObject, public SoundOutput {
 public:
  static constexpr std::chrono::milliseconds kLead{15};
  static constexpr std::chrono::milliseconds kFeedInterval{5};
  // A device that takes nothing for this long while a sound plays is taken
  // for gone: Qt 6.11 keeps the sink of a sound server that went away
  // active, without an error, and takes nothing more. Long enough for a
  // server that a busy machine keeps from its processor a while.
  static constexpr std::chrono::milliseconds kStallPatience{2000};

  explicit DeviceOutput(SoundOutputListener& listener);
  ~DeviceOutput() override;

  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

  // Opens the device, and reports whether it plays.
  void Open();
  // Any thread.
  void Play(const Cue& cue) override;

 private:
  // More cues than can come between two feeds; a cue beyond them is dropped.
  static constexpr std::size_t kQueueRoom = 16;

  void Feed();
  void Fail();

  SoundOutputListener& listener_;
  QAudioSink* sink_ = nullptr;  // a child
  QPointer<QIODevice> device_;  // the sink's, which it deletes when its server goes
  QTimer feed_;
  Mixer mixer_;
  std::array<std::int16_t, Frames(kLead * 4) * kChannels> buffer_{};
  bool opened_ = false;
  bool failed_ = false;
  // Since when the device has taken nothing, while a sound plays.
  std::optional<std::chrono::steady_clock::time_point> full_since_;

  std::mutex queue_mutex_;
  std::array<Cue, kQueueRoom> queue_{};
  std::size_t queued_ = 0;
};

}  // namespace zumeko
