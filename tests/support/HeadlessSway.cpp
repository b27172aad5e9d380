/*
 * Runs a sway of its own for a test and talks to it through swaymsg and grim, each started as a
 * child process. The constructor writes the configuration, launches sway and polls the runtime
 * directory for its two sockets, whose paths the other calls depend on. Each question, command or
 * screenshot then runs a tool to its end in ClientEnvironment() and parses what it printed. A
 * failure during start-up ends the program; a failing tool later records a test failure and gives
 * empty output, which the callers turn into an empty result or false.
 */
#include "support/HeadlessSway.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "support/WaitFor.h"

namespace zumeko::testing {
namespace {

// A headless output whose size in logical pixels is whole at every scale the
// tests use (1260 and 1050 are multiples of 5, 3 and 7, so that 1.25, 1.5 and
// 1.75 divide them), with room for the window at 200 %.
constexpr int kOutputWidth = 1260;
constexpr int kOutputHeight = 1050;
constexpr std::chrono::milliseconds kPatience{10000};  // for sway to start, and for a tool to answer
constexpr const char* kUnprivilegedUser = "nobody";

// Floating windows, as sway makes a window of fixed size, get no border of
// sway's: the output shows the window's own pixels only.
QString Configuration(double scale) {
  // A scale of 1.5 becomes "resolution 1260x1050 scale 1.5", a desktop of 840 by 700 logical
  // pixels. arg() writes the number with a dot whatever the locale.
  return QStringLiteral(
             "output HEADLESS-1 resolution %1x%2 scale %3\n"
             "default_floating_border none\n"
             "xwayland disable\n")
      .arg(kOutputWidth)
      .arg(kOutputHeight)
      .arg(scale);
}

// Prints the message and then sway's log; before sway is launched there is no log to open, and the
// message stands alone.
[[noreturn]] void Fail(const QString& what, const QString& log_path) {
  QFile log(log_path);
  std::fprintf(stderr, "%s\n", qPrintable(what));
  if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
  std::exit(EXIT_FAILURE);
}

QByteArray Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               const Watched& sway) {
  QProcess process;
  process.setProcessEnvironment(environment);
  const Stopwatch stopwatch({sway});
  process.start(program, arguments);
  const bool finished = process.waitForFinished(static_cast<int>(kPatience.count()));
  // waitForFinished() also returns false for a program that could not be started, so the message
  // goes by the state: only a program still running is reported as late.
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << " failed: "
                  << (process.state() != QProcess::NotRunning ? stopwatch.NeverCame("it to finish", kPatience) + "; "
                                                              : std::string())
                  << process.readAllStandardError().toStdString();
    // A tool still running is killed as `process` goes out of scope.
    return {};
  }
  return process.readAllStandardOutput();
}

// Searches depth first, the node itself before its children, and returns the first match. A node
// without an app_id reads as an empty string, so `app_id` must not be empty, or the root itself
// would match.
std::optional<QJsonObject> FindNode(const QJsonObject& node, const QString& app_id) {
  if (node.value(QStringLiteral("app_id")).toString() == app_id) return node;
  for (const QString& children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")}) {
    for (const QJsonValue child : node.value(children).toArray()) {
      if (auto found = FindNode(child.toObject(), app_id)) return found;
    }
  }
  return std::nullopt;
}

}  // namespace

HeadlessSway::HeadlessSway(SwayTools tools, double scale) : tools_(std::move(tools)) {
  const QDir runtime(runtime_dir_.path());
  const QString config = runtime.filePath(QStringLiteral("sway.config"));
  const QString log = runtime.filePath(QStringLiteral("sway.log"));
  QFile config_file(config);
  if (!config_file.open(QIODevice::WriteOnly) || config_file.write(Configuration(scale).toUtf8()) < 0) {
    Fail(QStringLiteral("cannot write %1").arg(config), log);
  }
  // Closing flushes the buffered text, so that sway finds the whole configuration when it starts.
  config_file.close();

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Keeps a desktop the tests are started from out of the new sway's sight.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("SWAYSOCK"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir_.path());
  environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
  environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
  environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
  sway_.setProcessEnvironment(environment);
  sway_.setStandardOutputFile(log);
  sway_.setStandardErrorFile(log);
  // sway 1.7 (Debian 12's) refuses to start as root; 1.10 (Debian 13's) does
  // not. As root, it runs as nobody, in a runtime directory of nobody's.
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam(kUnprivilegedUser);
    if (nobody == nullptr ||
        chown(runtime_dir_.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
      Fail(QStringLiteral("cannot give the runtime directory to %1").arg(QLatin1String(kUnprivilegedUser)), log);
    }
    // setpriv replaces itself with sway and keeps the process ID, so processId() and terminate()
    // still reach sway itself.
    sway_.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"), tools_.sway, QStringLiteral("-c"), config});
  } else {
    sway_.start(tools_.sway, {QStringLiteral("-c"), config});
  }

  // sway names its sockets itself, in the runtime directory, once it serves them.
  const ::testing::AssertionResult started =
      WaitFor("sway's sockets",
              [&] {
                // Ends the wait at once when sway has died, rather than after the full patience;
                // the state is checked again below to tell this from success.
                if (sway_.state() == QProcess::NotRunning) return true;
                // Sockets are listed only under QDir::System; a filter for plain files would pass
                // them over.
                for (const QString& name : runtime.entryList(QDir::System)) {
                  if (name.startsWith(QLatin1String("wayland-")) && !name.endsWith(QLatin1String(".lock"))) {
                    socket_ = runtime.filePath(name);
                  }
                  if (name.startsWith(QLatin1String("sway-ipc."))) ipc_socket_ = runtime.filePath(name);
                }
                // One look may find only the first of the two sockets, so both paths must be known
                // before going on.
                return !socket_.isEmpty() && !ipc_socket_.isEmpty();
              },
              kPatience, {Program()});
  if (!started) Fail(QStringLiteral("sway did not start: %1").arg(QString::fromUtf8(started.message())), log);
  if (sway_.state() == QProcess::NotRunning) Fail(QStringLiteral("sway did not start"), log);
  // A socket in the directory does not prove that sway answers on it; a version received does.
  version_ = Ask(QStringLiteral("get_version")).object().value(QStringLiteral("human_readable")).toString();
  if (version_.isEmpty()) Fail(QStringLiteral("sway takes no commands"), log);
}

HeadlessSway::~HeadlessSway() {
  // The runtime directories are removed with the members after this body, so sway has to end
  // first. It gets the full patience to leave by itself before it is killed, and the last wait
  // collects the killed process.
  sway_.terminate();
  if (!sway_.waitForFinished(static_cast<int>(kPatience.count()))) sway_.kill();
  sway_.waitForFinished();
}

QString HeadlessSway::Socket() const { return socket_; }

QProcessEnvironment HeadlessSway::ClientEnvironment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                           "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "SWAYSOCK"}) {
    environment.remove(QString::fromLatin1(name));
  }
  // Clients have a runtime directory of their own, which is theirs even where
  // sway's is not, and reach sway's socket by its full path.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), client_runtime_dir_.path());
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
  environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  return environment;
}

// The socket is named explicitly because ClientEnvironment() removes SWAYSOCK. If the tool failed,
// the document is null and reads as an empty object or array.
QJsonDocument HeadlessSway::Ask(const QString& type) {
  return QJsonDocument::fromJson(
      Run(tools_.swaymsg, {QStringLiteral("-s"), ipc_socket_, QStringLiteral("-r"), QStringLiteral("-t"), type},
          ClientEnvironment(), Program()));
}

bool HeadlessSway::Command(const QString& command) {
  const QJsonDocument answer = QJsonDocument::fromJson(
      Run(tools_.swaymsg, {QStringLiteral("-s"), ipc_socket_, QStringLiteral("-r"), QStringLiteral("--"), command},
          ClientEnvironment(), Program()));
  // One string may hold several commands, and sway answers with one result for each; the first
  // refusal is reported and decides the outcome.
  for (const QJsonValue result : answer.array()) {
    if (!result.toObject().value(QStringLiteral("success")).toBool()) {
      ADD_FAILURE() << "sway refused " << command.toStdString() << ": "
                    << result.toObject().value(QStringLiteral("error")).toString().toStdString();
      return false;
    }
  }
  // An empty array means that no answer came, which must not pass for success.
  return !answer.array().isEmpty();
}

// The rectangle is in layout coordinates, thus already divided by the scale; without an answer the
// size is 0 by 0.
QSize HeadlessSway::OutputSize() {
  const QJsonObject rect =
      Ask(QStringLiteral("get_outputs")).array().first().toObject().value(QStringLiteral("rect")).toObject();
  return {rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

std::optional<QJsonObject> HeadlessSway::Window(const QString& app_id) {
  // No value comes back while the window is not yet in the tree, so a caller can ask again until
  // it is.
  return FindNode(Ask(QStringLiteral("get_tree")).object(), app_id);
}

QImage HeadlessSway::Screenshot() {
  return QImage::fromData(Run(tools_.grim, {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")},
                              ClientEnvironment(), Program()),
                          "PPM");
}

}  // namespace zumeko::testing
