#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/CaseName.h"

namespace zumeko {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string errors;
};

Answer AnswerTo(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const std::optional<int> status = AnswerCommandLine(arguments, out, errors);
  return {status, out.str(), errors.str()};
}

// What the program does with a command line: start the game (no status), or
// stop with a status after the usage, the version or one line of error.
enum class Says { kNothing, kUsage, kVersion };

struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<int> status;
  Says says;
  const char* errors;

  friend void PrintTo(const CommandLineCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersOrLeavesTheArgumentsToQt) {
  const CommandLineCase& c = GetParam();
  const Answer answer = AnswerTo(c.arguments);
  EXPECT_EQ(answer.status, c.status);
  switch (c.says) {
    case Says::kNothing:
      EXPECT_EQ(answer.out, "");
      break;
    case Says::kUsage:
      EXPECT_TRUE(answer.out.starts_with("Usage: zumeko [OPTION]...\n")) << answer.out;
      break;
    case Says::kVersion:
      EXPECT_TRUE(answer.out.starts_with("zumeko ")) << answer.out;
      break;
  }
  EXPECT_EQ(answer.errors, c.errors);
}

constexpr int kBad = kBadCommandLineStatus;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"None", {}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{"Help", {"--help"}, 0, Says::kUsage, ""},
        CommandLineCase{"Version", {"--version"}, 0, Says::kVersion, ""},
        CommandLineCase{"VersionWithOneDash", {"-version"}, 0, Says::kVersion, ""},
        CommandLineCase{"QtOptionsWithTheirValues",
                        {"-platform", "offscreen", "-style", "fusion", "-reverse", "-qwindowgeometry", "300x200+0+0",
                         "-session", "1_2", "-widgetcount"},
                        std::nullopt,
                        Says::kNothing,
                        ""},
        CommandLineCase{"QtOptionsOfX11",
                        {"-display", ":1", "-geometry", "+0+0", "-title", "t", "-name", "n", "-nograb"},
                        std::nullopt,
                        Says::kNothing,
                        ""},
        CommandLineCase{
            "QtOptionsWithTwoDashes", {"--platform", "offscreen", "--reverse"}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{"QtValuesAfterEquals",
                        {"-style=fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234"},
                        std::nullopt,
                        Says::kNothing,
                        ""},
        // A value is the option's, whatever it looks like.
        CommandLineCase{"QtValueThatLooksLikeAnOption", {"-qwindowtitle", "--help"}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{
            "VersionAfterQtOptions", {"-platform", "offscreen", "-reverse", "--version"}, 0, Says::kVersion, ""},
        CommandLineCase{"WordsAreLeftToQt", {"word"}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{"Unknown",
                        {"--frobnicate"},
                        kBad,
                        Says::kNothing,
                        "zumeko: unknown option '--frobnicate' (zumeko --help lists the options)\n"},
        CommandLineCase{"UnknownAfterQtOptions",
                        {"-platform", "offscreen", "-x"},
                        kBad,
                        Says::kNothing,
                        "zumeko: unknown option '-x' (zumeko --help lists the options)\n"},
        CommandLineCase{"UnknownBeforeHelp",
                        {"-h", "--help"},
                        kBad,
                        Says::kNothing,
                        "zumeko: unknown option '-h' (zumeko --help lists the options)\n"},
        CommandLineCase{"HelpBeforeUnknown", {"--help", "-h"}, 0, Says::kUsage, ""},
        // Qt reads "=" only after -style, -stylesheet and -qmljsdebugger.
        CommandLineCase{"QtOptionWithAnEqualsQtDoesNotRead",
                        {"-platform=offscreen"},
                        kBad,
                        Says::kNothing,
                        "zumeko: unknown option '-platform=offscreen' (zumeko --help lists the options)\n"},
        CommandLineCase{"ThreeDashes",
                        {"---platform", "offscreen"},
                        kBad,
                        Says::kNothing,
                        "zumeko: unknown option '---platform' (zumeko --help lists the options)\n"},
        CommandLineCase{
            "LoneDash", {"-"}, kBad, Says::kNothing, "zumeko: unknown option '-' (zumeko --help lists the options)\n"},
        CommandLineCase{"TwoLoneDashes",
                        {"--"},
                        kBad,
                        Says::kNothing,
                        "zumeko: unknown option '--' (zumeko --help lists the options)\n"},
        CommandLineCase{"SoundOn", {"--sound"}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{"SoundOffWithOneDash", {"-no-sound"}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{"SoundBesideQtOptions", {"-platform", "xcb", "--sound"}, std::nullopt, Says::kNothing, ""},
        CommandLineCase{"QtOptionWithoutItsValue",
                        {"-reverse", "-style"},
                        kBad,
                        Says::kNothing,
                        "zumeko: option '-style' needs a value\n"}),
    testing::CaseName{});

// The usage is read on a terminal, and every option it lists must be taken.
TEST(CommandLineUsageTest, FitsATerminalAndListsOnlyOptionsThatAreTaken) {
  const Answer usage = AnswerTo({"--help"});
  std::istringstream lines(usage.out);
  std::set<std::string> options;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    std::istringstream line_words(line);
    std::vector<std::string> words;
    for (std::string word; line_words >> word;) words.push_back(word);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (!words[i].starts_with('-')) continue;
      options.insert(words[i]);
      std::vector<std::string> option{words[i]};
      // An option's value follows it in capitals: "-platform NAME[:OPTIONS]".
      if (i + 1 < words.size() && std::isupper(static_cast<unsigned char>(words[i + 1][0])) != 0) {
        option.push_back(words[i + 1]);
      }
      const Answer answer = AnswerTo(option);
      EXPECT_EQ(answer.errors, "") << words[i];
      EXPECT_TRUE(!answer.status || *answer.status == 0) << words[i];
    }
  }
  for (const char* listed : {"--help", "--version", "--sound", "--no-sound", "-platform", "-display", "-style"}) {
    EXPECT_TRUE(options.contains(listed)) << listed << " is missing from\n" << usage.out;
  }
}

// The sound the command line asks for: the last of --sound and --no-sound,
// with one dash or two; never a Qt option's value.
struct SoundCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<bool> asked;

  friend void PrintTo(const SoundCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class SoundAskedForTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundAskedForTest, IsTheLastSoundOptionGiven) {
  EXPECT_EQ(SoundAskedFor(GetParam().arguments), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(Arguments, SoundAskedForTest,
                         ::testing::Values(SoundCase{"None", {"-platform", "xcb"}, std::nullopt},
                                           SoundCase{"On", {"--sound"}, true}, SoundCase{"Off", {"--no-sound"}, false},
                                           SoundCase{"OnWithOneDash", {"-sound"}, true},
                                           SoundCase{"TheLastCounts", {"--sound", "-reverse", "--no-sound"}, false},
                                           SoundCase{"NotAsAQtOptionsValue", {"-title", "--sound"}, std::nullopt}),
                         testing::CaseName{});

}  // namespace
}  // namespace zumeko
