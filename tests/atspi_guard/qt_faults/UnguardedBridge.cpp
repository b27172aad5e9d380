#include "UnguardedBridge.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

namespace zumeko::testing {
namespace {

constexpr int kStartMs = 30000;   // for X, the buses and Qt's bridge, under valgrind, on a loaded machine
constexpr int kAnswerMs = 10000;  // a call's answer, a crash's end
const QLatin1String kConnectionName("unguarded");

// One of memcheck's reports of an invalid read, whose stack passes through
// Qt's bridge, which lives in QtGui.
bool ReadAstray(const QString& said) {
  static const QRegularExpression report(QStringLiteral(R"(Invalid read of size \d+\n(==\d+==  +\S.*\n)*)"));
  for (const QRegularExpressionMatch& match : report.globalMatch(said)) {
    if (match.captured().contains(QLatin1String("libQt6Gui"))) return true;
  }
  return false;
}

}  // namespace

UnguardedBridge::UnguardedBridge(Watch watch)
    : bus_(QDBusConnection::connectToBus(Setting().bus_address, kConnectionName)) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // As a screen reader's running would; Qt 6.4 takes AT_SPI_BUS_ADDRESS
  // without coming onto that bus.
  environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  // Where the tests are built with AddressSanitizer, a crash is still a
  // crash, not the sanitizer's exit.
  environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0:handle_abort=0"));
  program_.setProcessEnvironment(environment);
  if (watch == Watch::Memcheck) {
    program_.start(Setting().valgrind, {QStringLiteral("--tool=memcheck"), Setting().program});
  } else {
    program_.start(Setting().program, {});
  }
  const QDeadlineTimer deadline(kStartMs);
  while (!ready_ && program_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
    if (!program_.canReadLine() && !program_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) continue;
    const QStringList words = QString::fromLocal8Bit(program_.readLine()).trimmed().split(QLatin1Char(' '));
    if (words.value(0) == QLatin1String("ready")) {
      ready_ = !name_.isEmpty();
    } else if (words.value(0) == QLatin1String("bus")) {
      name_ = words.value(1);
    } else if (words.value(0) == QLatin1String("button-in-window") && words.size() == 5) {
      button_in_window_ = QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
    } else if (words.size() == 2) {
      paths_.insert(words[0], words[1]);
    }
  }
}

UnguardedBridge::~UnguardedBridge() {
  if (program_.state() != QProcess::NotRunning) {
    program_.kill();
    program_.waitForFinished(kAnswerMs);
  }
  QDBusConnection::disconnectFromBus(kConnectionName);
}

QString UnguardedBridge::Said() {
  if (program_.state() != QProcess::NotRunning) {
    program_.terminate();
    program_.waitForFinished(kAnswerMs);
  }
  return QString::fromLocal8Bit(program_.readAllStandardError());
}

Outcome UnguardedBridge::Call(const QString& object, const QString& interface, const QString& member,
                              const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(name_, paths_.value(object), interface, member);
  call.setArguments(arguments);
  Outcome outcome;
  outcome.answer = bus_.call(call, QDBus::Block, kAnswerMs);
  // A crash's answer is the bus's word that the program left without one.
  if (outcome.answer.type() == QDBusMessage::ErrorMessage &&
      outcome.answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
    outcome.crashed = program_.waitForFinished(kAnswerMs) && program_.exitStatus() == QProcess::CrashExit;
  }
  outcome.said = Said();
  outcome.read_astray = ReadAstray(outcome.said);
  return outcome;
}

}  // namespace zumeko::testing
