#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace zumeko {
namespace {

// How a Qt option takes its value: not at all, from the next argument, from
// the next argument or after "=", or only after "=".
enum class QtValue { kNone, kNext, kNextOrAttached, kAttached };

struct QtOption {
  std::string_view name;
  QtValue value;
  std::string_view value_name;  // for the usage
};

// The options Qt 6 reads on Linux: QGuiApplication's, QApplication's and those
// of its X11 platform. They pass through untouched, with their values.
constexpr std::array kQtOptions{
    QtOption{"-platform", QtValue::kNext, "NAME[:OPTIONS]"},
    QtOption{"-platformpluginpath", QtValue::kNext, "PATH"},
    QtOption{"-platformtheme", QtValue::kNext, "NAME"},
    QtOption{"-plugin", QtValue::kNext, "NAME"},
    QtOption{"-qwindowgeometry", QtValue::kNext, "GEOMETRY"},
    QtOption{"-qwindowicon", QtValue::kNext, "ICON"},
    QtOption{"-qwindowtitle", QtValue::kNext, "TITLE"},
    QtOption{"-reverse", QtValue::kNone, ""},
    QtOption{"-session", QtValue::kNext, "ID"},
    QtOption{"-style", QtValue::kNextOrAttached, "NAME"},
    QtOption{"-stylesheet", QtValue::kNextOrAttached, "FILE"},
    QtOption{"-widgetcount", QtValue::kNone, ""},
    QtOption{"-testability", QtValue::kNone, ""},
    QtOption{"-qmljsdebugger", QtValue::kAttached, "port:PORT[,block]"},
    // The X11 platform's:
    QtOption{"-display", QtValue::kNext, "HOST:SCREEN"},
    QtOption{"-geometry", QtValue::kNext, "GEOMETRY"},
    QtOption{"-title", QtValue::kNext, "TITLE"},
    QtOption{"-icon", QtValue::kNext, "ICON"},
    QtOption{"-name", QtValue::kNext, "NAME"},
    QtOption{"-visual", QtValue::kNext, "ID"},
    QtOption{"-nograb", QtValue::kNone, ""},
    QtOption{"-dograb", QtValue::kNone, ""},
};

// The usage fits a terminal of 80 columns.
constexpr std::size_t kUsageWidth = 79;

constexpr std::string_view kUsageHead =
    "Usage: zumeko [OPTION]...\n"
    "Four in a row against the computer, in one window: you play the red discs,\n"
    "the computer the green ones, and whoever first has four in a line wins.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "  --sound     turn the sound on, and keep it on at later starts\n"
    "  --no-sound  turn the sound off, and keep it off (as it is at first)\n"
    "\n"
    "Qt's options are passed on to Qt:\n";

constexpr std::string_view kUsageTail =
    "Each option may start with one dash or two.\n"
    "\n"
    "Exit status: 0 when the window is closed or an option has answered, 1 when\n"
    "the window cannot be opened, 2 when the command line cannot be followed.\n";

std::string Usage() {
  std::string usage(kUsageHead);
  std::string line;
  for (const QtOption& option : kQtOptions) {
    std::string entry = "  " + std::string(option.name);
    if (option.value == QtValue::kAttached) entry += '=';
    if (option.value == QtValue::kNext || option.value == QtValue::kNextOrAttached) entry += ' ';
    entry += option.value_name;
    if (line.size() + entry.size() > kUsageWidth) {
      usage += line + '\n';
      line.clear();
    }
    line += entry;
  }
  return usage + line + '\n' + std::string(kUsageTail);
}

// The game's options that start it, each with the sound it asks for.
struct SoundOption {
  std::string_view name;
  bool on;
};
constexpr std::array kSoundOptions{SoundOption{"-sound", true}, SoundOption{"-no-sound", false}};

// The option without a second leading dash: Qt reads "--platform" as
// "-platform", and the game's own options follow suit.
std::string_view OneDash(const std::string& argument) {
  return std::string_view(argument).substr(argument.starts_with("--") ? 1 : 0);
}

// How many of the following arguments a Qt option takes as its value, or
// nothing if Qt does not know the option.
std::optional<std::size_t> ValuesOfQtOption(std::string_view option) {
  for (const QtOption& qt : kQtOptions) {
    if (option == qt.name && qt.value != QtValue::kAttached) return qt.value == QtValue::kNone ? 0 : 1;
    const bool may_attach = qt.value == QtValue::kNextOrAttached || qt.value == QtValue::kAttached;
    if (may_attach && option.starts_with(qt.name) && option.substr(qt.name.size()).starts_with('=')) return 0;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& errors) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Qt ignores other words, and so does the game.
    if (!argument.starts_with('-')) continue;
    const std::string_view option = OneDash(argument);
    if (option == "-help") {
      out << Usage();
      return EXIT_SUCCESS;
    }
    if (option == "-version") {
      out << "zumeko " ZUMEKO_VERSION "\n";
      return EXIT_SUCCESS;
    }
    if (std::ranges::any_of(kSoundOptions, [option](const SoundOption& sound) { return sound.name == option; })) {
      continue;
    }
    const std::optional<std::size_t> values = ValuesOfQtOption(option);
    if (!values) {
      errors << "zumeko: unknown option '" << argument << "' (zumeko --help lists the options)\n";
      return kBadCommandLineStatus;
    }
    if (i + *values >= arguments.size()) {
      errors << "zumeko: option '" << argument << "' needs a value\n";
      return kBadCommandLineStatus;
    }
    i += *values;
  }
  return std::nullopt;
}

std::optional<bool> SoundAskedFor(const std::vector<std::string>& arguments) {
  std::optional<bool> asked;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = OneDash(arguments[i]);
    for (const SoundOption& sound : kSoundOptions) {
      if (option == sound.name) asked = sound.on;
    }
    // A Qt option's value is not an option, whatever it reads.
    if (const std::optional<std::size_t> values = ValuesOfQtOption(option)) i += *values;
  }
  return asked;
}

}  // namespace zumeko
