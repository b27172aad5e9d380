// Qt Multimedia alone, as the game's sound output uses it: a sink on the
// default device, fed silence, until a line on its standard input asks what
// became of it and starts a second sink. It prints, a line each:
//
//   qt 6.11.2
//   playing
//   first: STATE ERROR BYTES_FREE
//   second: STATE ERROR
//
// with QAudio's numbers for the state and the error. A Qt that aborts in
// starting the second sink prints no last line.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

int main(int argc, char* argv[]) {
  // Each line reaches the test as it is said.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  QCoreApplication application(argc, argv);
  std::printf("qt %s\n", qVersion());
  QAudioFormat format;
  format.setSampleRate(48000);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    std::printf("no device\n");
    return 1;
  }
  QAudioSink first(device, format);
  first.setBufferSize(static_cast<qsizetype>(format.bytesForDuration(15000)));
  // The sink's, which it deletes when its server goes.
  const QPointer<QIODevice> feed = first.start();
  if (feed == nullptr) {
    std::printf("not started\n");
    return 1;
  }
  const std::vector<char> silence(static_cast<std::size_t>(format.bytesForDuration(20000)), 0);
  QTimer feeder;
  feeder.setInterval(5);
  QObject::connect(&feeder, &QTimer::timeout, [&] {
    const qint64 room = std::min<qint64>(first.bytesFree(), static_cast<qint64>(silence.size()));
    if (feed != nullptr && room > 0) feed->write(silence.data(), room);
  });
  feeder.start();
  std::printf("playing\n");

  QSocketNotifier asked(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&asked, &QSocketNotifier::activated, [&] {
    asked.setEnabled(false);
    feeder.stop();
    std::printf("first: %d %d %lld\n", static_cast<int>(first.state()), static_cast<int>(first.error()),
                static_cast<long long>(first.bytesFree()));
    QAudioSink second(QMediaDevices::defaultAudioOutput(), format);
    second.start();
    std::printf("second: %d %d\n", static_cast<int>(second.state()), static_cast<int>(second.error()));
    // Without Qt's teardown, which Qt 6.4's PulseAudio sink can hang in.
    std::_Exit(0);
  });
  return QCoreApplication::exec();
}
