#include "audio/GameSounds.h"

#include <QMetaObject>
#include <memory>
#include <utility>

#include "audio/AudioModule.h"
#include "sound/Cues.h"

namespace zumeko {
namespace {

// The choice, in the desktop's settings.
const QString kSoundKey = QStringLiteral("sound");

// Runs `work` in the thread of `context`, when its turn comes there.
template <typename Work>
void Post(QObject* context, Work work) {
  QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

}  // namespace

// Hands what an output reports, in the sounds' thread, to the window's
// thread, marked with the opening it belongs to.
class GameSounds::Relay final : public SoundOutputListener {
 public:
  // `sounds` outlives the sounds' thread's work: Shut() ends it first, or
  // leaves it stuck to the end of the process.
  Relay(GameSounds* sounds, std::uint32_t attempt) : sounds_(sounds), attempt_(attempt) {}
  void Opened(bool playing) override { playing_ = playing; }
  void Lost() override {
    Post(sounds_, [sounds = sounds_, attempt = attempt_] { sounds->Lost(attempt); });
  }
  bool Playing() const { return playing_; }

 private:
  GameSounds* sounds_;
  std::uint32_t attempt_;
  bool playing_ = false;
};

// Where the output lives, in the sounds' thread: the one open, with what it
// reports to.
class GameSounds::ThreadSide final : public QObject {
 public:
  std::unique_ptr<SoundOutput> output;
  std::unique_ptr<Relay> listener;

  void Close() {
    output.reset();
    listener.reset();
  }
};

GameSounds::GameSounds(ReadableWindow& window, WindowListener& told, QSettings& settings, std::optional<bool> wanted,
                       Opener opener)
    : window_(window),
      told_(told),
      settings_(settings),
      opener_(opener ? std::move(opener) : Opener(OpenThroughAudioModule)),
      shown_(window.State()) {
  patience_.setSingleShot(true);
  patience_.setInterval(kOpenPatience);
  connect(&patience_, &QTimer::timeout, this, [this] {
    // The device has not answered: the game goes on without it. Should the
    // opening end after all, it is closed, as the player was told.
    ++attempt_;
    opening_ = false;
    setting_ = SoundSetting::NoDevice;
    if (std::exchange(tell_opening_, false)) told_.SoundSwitched(SoundSetting::NoDevice);
    Close();
  });
  if (wanted) Keep(*wanted);
  // Opened once the window is up, so that the window comes first.
  if (settings_.value(kSoundKey, false).toBool()) {
    Post(this, [this] { Open(false); });
  }
}

GameSounds::~GameSounds() {
  if (Shut()) {
    delete thread_;
    delete in_thread_;
  }
}

void GameSounds::Keep(bool on) { settings_.setValue(kSoundKey, on); }

void GameSounds::Switch() {
  if (setting_ == SoundSetting::On || opening_) {
    Keep(false);
    ++attempt_;
    opening_ = false;
    patience_.stop();
    setting_ = SoundSetting::Off;
    Close();
    told_.SoundSwitched(SoundSetting::Off);
    return;
  }
  Keep(true);
  // A device lost while it played is not opened again in this run: Qt 6.11,
  // starting a sink on a PulseAudio server that went away, aborts the
  // program.
  if (lost_) {
    setting_ = SoundSetting::NoDevice;
    told_.SoundSwitched(SoundSetting::NoDevice);
    return;
  }
  Open(true);
}

void GameSounds::Open(bool tell) {
  if (thread_ == nullptr) {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("Sounds"));
    in_thread_ = new ThreadSide;
    in_thread_->moveToThread(thread_);
    thread_->start();
  }
  const std::uint32_t attempt = ++attempt_;
  opening_ = true;
  tell_opening_ = tell;
  patience_.start();
  Post(in_thread_, [side = in_thread_, sounds = this, opener = opener_, attempt] {
    side->Close();
    auto relay = std::make_unique<Relay>(sounds, attempt);
    side->output.reset(opener(*relay));
    const bool playing = side->output != nullptr && relay->Playing();
    SoundOutput* output = side->output.get();
    side->listener = std::move(relay);
    Post(sounds, [sounds, attempt, output, playing] { sounds->Opened(attempt, output, playing); });
  });
}

void GameSounds::Close() {
  output_ = nullptr;
  if (in_thread_ == nullptr) return;
  Post(in_thread_, [side = in_thread_] { side->Close(); });
}

void GameSounds::Opened(std::uint32_t attempt, SoundOutput* output, bool playing) {
  if (attempt != attempt_ || !opening_) return;
  opening_ = false;
  patience_.stop();
  setting_ = playing ? SoundSetting::On : SoundSetting::NoDevice;
  output_ = playing ? output : nullptr;
  if (!playing) Close();
  if (std::exchange(tell_opening_, false)) told_.SoundSwitched(setting_);
}

// The game plays on in silence, and the key tells that there is no sound.
void GameSounds::Lost(std::uint32_t attempt) {
  if (attempt != attempt_ || setting_ != SoundSetting::On) return;
  setting_ = SoundSetting::NoDevice;
  lost_ = true;
  Close();
}

bool GameSounds::Shut() {
  if (thread_ == nullptr || thread_->isFinished()) return true;
  ++attempt_;
  output_ = nullptr;
  // The output is destroyed in its own thread, which then ends.
  Post(in_thread_, [side = in_thread_] {
    side->Close();
    QThread::currentThread()->quit();
  });
  return thread_->wait(QDeadlineTimer(kClosePatience));
}

void GameSounds::Play(const Cue& cue) {
  if (output_ != nullptr) output_->Play(cue);
}

// Whether or not the sound is on, what the window shows is followed, so that
// a sound turned on mid-game hears only what happens from then on.
void GameSounds::HandlerEnded() {
  const GameState& now = window_.State();
  for (const Cue& cue : HandlerEndCues(shown_, now, std::exchange(new_game_pressed_, false))) Play(cue);
  shown_ = now;
}

void GameSounds::PressHandled(Component target, std::optional<Refusal> refusal) {
  if (target == Component::NewGameButton() && !refusal) new_game_pressed_ = true;
  if (const std::optional<Cue> cue = PressCue(target, refusal)) Play(*cue);
}

}  // namespace zumeko
