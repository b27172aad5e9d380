#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "ui/CommandLine.h"
#include "ui/TForm1.h"

namespace {

// Without a display, Qt reports several lines and aborts, dumping core. Say
// so in one line instead, and exit with a failure status.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
  if (type != QtFatalMsg) return;  // the fatal message that follows says it all
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty() && wayland.isEmpty()) {
    std::fputs("zumeko: no display to open the window on (DISPLAY is not set)\n", stderr);
  } else {
    std::fprintf(stderr, "zumeko: cannot open the window on the display \"%s\"\n",
                 (display.isEmpty() ? wayland : display).constData());
  }
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help, --version and mistakes are answered before Qt starts, so they need no display.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const std::optional<int> status = zumeko::AnswerCommandLine(arguments, std::cout, std::cerr)) return *status;

  qInstallMessageHandler(ReportMissingDisplay);
  QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);

  // The game state lives beside the window for the life of the process.
  static zumeko::GameState state{};
  zumeko::TForm1 form(state);
  form.show();
  return QApplication::exec();
}
