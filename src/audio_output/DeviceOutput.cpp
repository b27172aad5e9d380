/*
 * Plays cues on the default audio device by mixing them in small portions into a QAudioSink.
 * Play() puts a cue in a locked queue and posts Feed(), which moves the queue into the mixer,
 * writes as much as the sink has room for and keeps the timer running while something sounds.
 * Every failure ends in Fail(), after which Feed() does nothing.
 */
#include "audio_output/DeviceOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <QMetaObject>
#include <algorithm>

namespace zumeko {

DeviceOutput::DeviceOutput(SoundOutputListener& listener) : listener_(listener) {
  feed_.setTimerType(Qt::PreciseTimer);
  feed_.setInterval(kFeedInterval);
  connect(&feed_, &QTimer::timeout, this, &DeviceOutput::Feed);
}

DeviceOutput::~DeviceOutput() {
  feed_.stop();
  if (sink_ != nullptr && !failed_) sink_->stop();
}

void DeviceOutput::Open() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) {
    Fail();
    return;
  }
  sink_ = new QAudioSink(device, format, this);
  sink_->setBufferSize(static_cast<qsizetype>(
      format.bytesForDuration(std::chrono::duration_cast<std::chrono::microseconds>(kLead).count())));
  device_ = sink_->start();
  // Until opened_ is set, Fail() reports Opened(false) rather than Lost().
  if (device_ == nullptr || sink_->error() != QAudio::NoError) {
    Fail();
    return;
  }
  // A server that goes away stops the sink with an error; running dry
  // between sounds is no error.
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) Fail();
  });
  opened_ = true;
  listener_.Opened(true);
}

void DeviceOutput::Play(const Cue& cue) {
  {
    const std::lock_guard lock(queue_mutex_);
    if (queued_ == queue_.size()) return;
    queue_[queued_++] = cue;
  }
  // Queued, so that the mixer and the sink are touched in this object's thread, whichever thread
  // calls.
  QMetaObject::invokeMethod(this, &DeviceOutput::Feed, Qt::QueuedConnection);
}

void DeviceOutput::Feed() {
  if (failed_ || sink_ == nullptr) return;
  if (device_ == nullptr || sink_->state() == QAudio::StoppedState) {
    Fail();
    return;
  }
  {
    const std::lock_guard lock(queue_mutex_);
    for (std::size_t index = 0; index < queued_; ++index) mixer_.Start(queue_[index]);
    queued_ = 0;
  }
  if (!mixer_.Playing()) {
    feed_.stop();
    full_since_.reset();
    return;
  }
  constexpr qsizetype kFrameBytes = kChannels * sizeof(std::int16_t);
  // Rounded down to whole frames: with two channels a frame takes 4 bytes, so 1002 free bytes make
  // room for 250.
  const qsizetype room = std::min<qsizetype>(sink_->bytesFree(), sizeof(buffer_)) / kFrameBytes;
  if (room > 0) {
    mixer_.Mix(buffer_.data(), static_cast<std::size_t>(room));
    device_->write(reinterpret_cast<const char*>(buffer_.data()), room * kFrameBytes);  // NOLINT
    full_since_.reset();
  } else {
    // A full sink is normal between feeds; only one that stays full past kStallPatience, with no
    // write to reset the clock, counts as lost.
    const auto now = std::chrono::steady_clock::now();
    if (!full_since_) full_since_ = now;
    if (now - *full_since_ > kStallPatience) {
      Fail();
      return;
    }
  }
  if (!feed_.isActive()) feed_.start();
}

void DeviceOutput::Fail() {
  // Several paths can notice the same failure, but the listener hears of it once.
  if (failed_) return;
  failed_ = true;
  feed_.stop();
  if (opened_) {
    listener_.Lost();
  } else {
    listener_.Opened(false);
  }
}

}  // namespace zumeko
