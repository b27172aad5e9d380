#pragma once

#include <QObject>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/GameState.h"
#include "model/SoundSetting.h"
#include "sound/SoundOutput.h"
#include "ui/ReadableWindow.h"
#include "ui/WindowListener.h"
#include "ui/WindowSound.h"

namespace zumeko {

// The game's sounds: off until the player turns them on, by the window's key
// or the command line, and the choice kept in the desktop's settings. While
// on, each thing the window shows is heard as it is shown (sound/Cues.h).
//
// The device is opened, played on and closed in a thread of the sounds' own,
// so that nothing a sound server does (take its time, hang, go away) ever
// holds up the window: a cue is handed over and never waited for. With the
// sound off nothing of it is loaded or opened.
class GameSounds final : public QObject, public WindowSound {
 public:
  // How the output is opened, in the sounds' thread: by default through the
  // audio module, loaded the first time (audio/AudioModule.h).
  using Opener = std::function<SoundOutput*(SoundOutputListener& listener)>;
  // How long the key waits for a device before it tells that there is none.
  static constexpr std::chrono::milliseconds kOpenPatience{1500};
  // How long closing the game waits for the sounds' thread to end.
  static constexpr std::chrono::milliseconds kClosePatience{250};

  // The sounds of `window`, whose listener `told` hears what the key comes
  // to; the choice is read from and kept in `settings`; `wanted` is the
  // command line's, if it made one.
  GameSounds(ReadableWindow& window, WindowListener& told, QSettings& settings, std::optional<bool> wanted,
             Opener opener = {});
  ~GameSounds() override;

  GameSounds(const GameSounds&) = delete;
  GameSounds& operator=(const GameSounds&) = delete;

  void Switch() override;
  SoundSetting Setting() const { return setting_; }

  // Closes the device and ends the sounds' thread, waiting kClosePatience at
  // most; false if the thread is stuck in a sound server that hangs, and is
  // left to the end of the process.
  bool Shut();

  void HandlerEnded() override;
  void PressHandled(Component target, std::optional<Refusal> refusal) override;
  void CursorMoved() override {}
  void BoardFocused() override {}
  void HelpAsked() override {}
  void SoundSwitched(SoundSetting /*now*/) override {}

 private:
  class Relay;
  class ThreadSide;

  void Keep(bool on);
  void Open(bool tell);
  void Close();
  void Opened(std::uint32_t attempt, SoundOutput* output, bool playing);
  void Lost(std::uint32_t attempt);
  void Play(const Cue& cue);

  ReadableWindow& window_;
  WindowListener& told_;
  QSettings& settings_;
  Opener opener_;
  QThread* thread_ = nullptr;        // made when first needed; left running if it is stuck
  ThreadSide* in_thread_ = nullptr;  // lives in the thread: what is posted there runs there
  QTimer patience_;
  SoundSetting setting_ = SoundSetting::Off;
  bool opening_ = false;
  bool tell_opening_ = false;      // the key asked, and hears how the opening went
  std::uint32_t attempt_ = 0;      // the opening under way or the latest; earlier ones' reports are stale
  bool lost_ = false;              // the device went away while it played
  SoundOutput* output_ = nullptr;  // while on: the thread's, which it destroys there
  GameState shown_{};              // the window at the end of the last handler
  bool new_game_pressed_ = false;
};

}  // namespace zumeko
