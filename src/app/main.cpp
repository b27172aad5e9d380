#include <QApplication>
#include <QByteArray>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "access/BridgedWindow.h"
#include "app/CommandLine.h"
#include "audio/GameSounds.h"
#include "model/GameState.h"
#ifdef ZUMEKO_ATSPI_GUARD
#include "atspi_guard/AtSpiGuard.h"
#endif
#ifdef _WIN32
#include "app/WindowsConsole.h"
#endif

namespace {

// What Qt says while it starts: kept, and told only once it is clear whether
// it could start. If it cannot, it says so in several lines and aborts,
// dumping core; the game says what went wrong in one line instead, and exits
// with a failure status.
struct StartUpMessage {
  QtMsgType type;
  const char* file;  // those of the context: static texts of Qt's
  int line;
  const char* function;
  const char* category;
  QString text;
};
std::vector<StartUpMessage> start_up_messages;
QtMessageHandler told_before = nullptr;

bool SaysTheDisplayIsOutOfReach(const QString& text) {
  return text.startsWith(QLatin1String("could not connect to display")) ||
         text.startsWith(QLatin1String("Failed to create wl_display"));
}

// The platform plugin Qt says it could not find, if that is what the
// message says; nothing otherwise.
QString MissingPlugin(const QString& text) {
  static const QRegularExpression missing(QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]+)")re"));
  return missing.match(text).captured(1);
}

// The display that a platform plugin of Qt's opens windows on, as the
// environment names it; nothing for a plugin that needs none.
QByteArray DisplayOf(const QString& plugin) {
  if (plugin == QLatin1String("wayland")) return qgetenv("WAYLAND_DISPLAY");
  if (plugin == QLatin1String("xcb")) return qgetenv("DISPLAY");
  return {};
}

// What to install where a platform plugin is missing, as Debian packs it.
// Wayland's plugin is a package of its own, which the game's package only
// recommends; X11's comes with Qt's GUI library, which the game links.
QString InstallHint(const QString& plugin) {
  if (plugin == QLatin1String("wayland")) return QStringLiteral(" (on Debian, install qt6-wayland)");
  return {};
}

[[noreturn]] void FailToStart(const QString& fatal) {
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  bool out_of_reach = false;
  QString missing;
  QString last = fatal;
  for (const StartUpMessage& message : start_up_messages) {
    out_of_reach = out_of_reach || SaysTheDisplayIsOutOfReach(message.text);
    if (missing.isEmpty()) missing = MissingPlugin(message.text);
    last = message.text;
  }
  // Qt tries the next platform when a plugin is missing, and the last one's
  // failure would hide why the display that is there could not be used.
  if (const QByteArray on = DisplayOf(missing); !on.isEmpty()) {
    std::fprintf(stderr,
                 "zumeko: cannot open the window on the display \"%s\": Qt's platform plugin \"%s\" is missing%s\n",
                 on.constData(), missing.toLocal8Bit().constData(), InstallHint(missing).toLocal8Bit().constData());
  } else if (out_of_reach && display.isEmpty() && wayland.isEmpty()) {
    std::fputs("zumeko: no display to open the window on (DISPLAY is not set)\n", stderr);
  } else if (out_of_reach) {
    std::fprintf(stderr, "zumeko: cannot open the window on the display \"%s\"\n",
                 (display.isEmpty() ? wayland : display).constData());
  } else {
    std::fprintf(stderr, "zumeko: %s\n", last.simplified().toLocal8Bit().constData());
  }
  std::_Exit(EXIT_FAILURE);
}

void KeepStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) FailToStart(text);
  start_up_messages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
  zumeko::ReachTheStartingConsole();
#endif
  // --help, --version and mistakes are answered before Qt starts, so they need no display.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const std::optional<int> status = zumeko::AnswerCommandLine(arguments, std::cout, std::cerr)) return *status;

  told_before = qInstallMessageHandler(KeepStartUpMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(told_before);
  for (const StartUpMessage& message : start_up_messages) {
    told_before(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                message.text);
  }
  start_up_messages.clear();

#ifdef ZUMEKO_ATSPI_GUARD
  // Before any reader can call: Qt's AT-SPI bridge crashes on some calls.
  zumeko::InstallAtSpiGuard();
#endif
  // The game state lives beside the window for the life of the process.
  static zumeko::GameState state{};
  zumeko::BridgedWindow bridged(state);
  // The sound, off until the player turns it on, and the choice kept where
  // the desktop keeps a program's settings.
  QSettings settings(QStringLiteral("zumeko"), QStringLiteral("zumeko"));
  zumeko::GameSounds sounds(bridged.Window(), bridged.Bridge(), settings, zumeko::SoundAskedFor(arguments));
  bridged.Window().UseSound(sounds);
  bridged.Window().show();
  const int status = QApplication::exec();
  // A sound server that hangs holds the sounds' thread: the game ends
  // without waiting for it, or for anything of Qt's to be torn down.
  if (!sounds.Shut()) std::_Exit(status);
  return status;
}
