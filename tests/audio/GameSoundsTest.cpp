// The game's sounds in the window: switched by its key, the choice kept, each
// disc handed to the output as the window shows it, and a device that is
// missing, that hangs or that goes away never holding up the window.

#include "audio/GameSounds.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "support/WindowFixture.h"

namespace zumeko {

void PrintTo(const Cue& cue, std::ostream* out) {
  *out << "cue " << static_cast<int>(cue.kind) << " " << cue.column << " " << cue.row;
}

namespace {

constexpr int kPatience = 5000;  // ms: a move, a tick and the computer's move, with room to spare

// What the device would play, and whom it reports to.
struct Played {
  std::mutex mutex;
  std::vector<Cue> cues;
  SoundOutputListener* listener = nullptr;

  std::vector<Cue> All() {
    const std::lock_guard lock(mutex);
    return cues;
  }
};

class RecordedOutput final : public SoundOutput {
 public:
  explicit RecordedOutput(Played& played) : played_(played) {}
  void Play(const Cue& cue) override {
    const std::lock_guard lock(played_.mutex);
    played_.cues.push_back(cue);
  }

 private:
  Played& played_;
};

// What the key came to, as the window's listener hears it.
class ToldSound final : public WindowListener {
 public:
  void HandlerEnded() override {}
  void PressHandled(Component /*target*/, std::optional<Refusal> /*refusal*/) override {}
  void CursorMoved() override {}
  void BoardFocused() override {}
  void HelpAsked() override {}
  void SoundSwitched(SoundSetting now) override { told.push_back(now); }

  std::vector<SoundSetting> told;
};

// A device that opens, one that cannot be opened, and one that does not
// answer until the test lets it.
enum class Device { Plays, Missing, Hangs };

class GameSoundsTest : public testing::WindowFixture {
 protected:
  GameSounds& Sounds(Device device, std::optional<bool> wanted = std::nullopt) {
    device_ = device;
    sounds_ = std::make_unique<GameSounds>(window_, told_, settings_, wanted,
                                           [this](SoundOutputListener& listener) { return Open(listener); });
    window_.UseSound(*sounds_);
    return *sounds_;
  }

  SoundOutput* Open(SoundOutputListener& listener) {
    if (device_ == Device::Hangs) {
      std::unique_lock lock(hang_mutex_);
      hang_.wait(lock, [this] { return released_; });
    }
    played_.listener = &listener;
    listener.Opened(device_ == Device::Plays);
    return device_ == Device::Plays ? new RecordedOutput(played_) : nullptr;
  }

  void Release() {
    {
      const std::lock_guard lock(hang_mutex_);
      released_ = true;
    }
    hang_.notify_all();
  }

  void Key() { QTest::keyClick(Find(Component::BoardPicture()), Qt::Key_G); }

  [[nodiscard]] bool Told(std::vector<SoundSetting> told) {
    return QTest::qWaitFor([&] { return told_.told == told; }, kPatience);
  }

  // The player's disc in column 4, and the computer's answer.
  void Exchange() {
    window_.PressColumn(4);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state_.player_turn; }, kPatience));
    ASSERT_TRUE(QTest::qWaitFor([this] { return state_.player_turn && Idle(); }, kPatience));
  }

  void TearDown() override {
    Release();
    if (sounds_) {
      EXPECT_TRUE(sounds_->Shut());
    }
  }

  QTemporaryDir folder_;
  QSettings settings_{folder_.filePath(QStringLiteral("zumeko.conf")), QSettings::IniFormat};
  ToldSound told_;
  Played played_;
  Device device_ = Device::Plays;
  std::mutex hang_mutex_;
  std::condition_variable hang_;
  bool released_ = false;
  std::unique_ptr<GameSounds> sounds_;
};

TEST_F(GameSoundsTest, TheKeyTurnsItOnEachDiscIsPlayedAndTheKeyTurnsItOff) {
  Sounds(Device::Plays);
  Exchange();
  EXPECT_EQ(played_.All(), std::vector<Cue>{}) << "off until turned on";
  Key();
  ASSERT_TRUE(Told({SoundSetting::On}));
  EXPECT_TRUE(settings_.value("sound").toBool());
  Exchange();
  const std::vector<Cue> played = played_.All();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], Cue::Disc(Side::Player, 4, 5));
  EXPECT_EQ(played[1].kind, Cue::Kind::Disc);
  EXPECT_EQ(played[1].side, Side::Computer);
  Key();
  ASSERT_TRUE(Told({SoundSetting::On, SoundSetting::Off}));
  EXPECT_FALSE(settings_.value("sound").toBool());
  Exchange();
  EXPECT_EQ(played_.All().size(), 2u) << "played with the sound off";
}

TEST_F(GameSoundsTest, TheChoiceOfALastGameOrOfTheCommandLineOpensTheDeviceUntold) {
  settings_.setValue("sound", true);
  Sounds(Device::Plays);
  Exchange();
  EXPECT_EQ(played_.All().size(), 2u);
  EXPECT_EQ(told_.told, std::vector<SoundSetting>{});
  EXPECT_EQ(sounds_->Setting(), SoundSetting::On);
}

TEST_F(GameSoundsTest, TheCommandLinesChoiceIsKept) {
  settings_.setValue("sound", true);
  Sounds(Device::Plays, false);
  EXPECT_FALSE(settings_.value("sound").toBool());
  EXPECT_EQ(sounds_->Setting(), SoundSetting::Off);
}

TEST_F(GameSoundsTest, WithoutADeviceTheKeySaysSoOnce) {
  Sounds(Device::Missing);
  Key();
  ASSERT_TRUE(Told({SoundSetting::NoDevice}));
  Exchange();
  EXPECT_EQ(told_.told, std::vector<SoundSetting>{SoundSetting::NoDevice});
  // The player still wants sound, and the next key tries again.
  EXPECT_TRUE(settings_.value("sound").toBool());
  Key();
  ASSERT_TRUE(Told({SoundSetting::NoDevice, SoundSetting::NoDevice}));
}

TEST_F(GameSoundsTest, ADeviceThatHangsHoldsUpNothing) {
  Sounds(Device::Hangs);
  Key();
  // The game plays on while the device does not answer, and the key is
  // answered once the device has had its time.
  Exchange();
  ASSERT_TRUE(Told({SoundSetting::NoDevice}));
  // Answering at last, it is closed, as the player was told.
  Release();
  Exchange();
  EXPECT_EQ(played_.All(), std::vector<Cue>{});
}

TEST_F(GameSoundsTest, ALostDeviceIsSilentAndNotOpenedAgainAtTheKey) {
  Sounds(Device::Plays);
  Key();
  ASSERT_TRUE(Told({SoundSetting::On}));
  ASSERT_TRUE(QTest::qWaitFor([this] { return played_.listener != nullptr; }, kPatience));
  // The device would open again, and the key must not try it.
  played_.listener->Lost();
  ASSERT_TRUE(QTest::qWaitFor([this] { return sounds_->Setting() == SoundSetting::NoDevice; }, kPatience));
  Exchange();
  EXPECT_EQ(played_.All(), std::vector<Cue>{});
  Key();
  ASSERT_TRUE(Told({SoundSetting::On, SoundSetting::NoDevice}));
}

}  // namespace
}  // namespace zumeko
