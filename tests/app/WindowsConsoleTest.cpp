// The game started from cmd.exe: its answers to the command line and its
// one-line errors are read in the console where it was typed, although a
// program of Windows' GUI subsystem starts without one. --game names the
// program. Started without a console, it says in a message box, as Qt does
// for it, that it cannot start.

#include <windows.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "packaging/windows/WindowsDesktop.h"

namespace zumeko::testing {
namespace {

using namespace std::chrono_literals;

// The text of the test's console, line by line, trailing blanks dropped.
QString ConsoleText() {
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(console, &info);
  QString text;
  std::vector<wchar_t> line(static_cast<std::size_t>(info.dwSize.X));
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()), COORD{0, row}, &read);
    text += QString::fromWCharArray(line.data(), static_cast<qsizetype>(read)).trimmed() + u'\n';
  }
  CloseHandle(console);
  return text;
}

class WindowsConsoleTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// A console of the test's own, as cmd.exe's window has, in which cmd.exe
// runs the game with the arguments and then says it is done.
TEST_P(WindowsConsoleTest, TheGameAnswersInTheConsoleItWasStartedFrom) {
  const auto& [arguments, answer] = GetParam();
  const QString game = QDir::toNativeSeparators(TestArgument("game"));
  ASSERT_FALSE(game.isEmpty()) << "no --game given";
  FreeConsole();
  ASSERT_NE(AllocConsole(), 0);
  const QString command =
      QStringLiteral("cmd.exe /c \"\"%1\" %2 & echo done\"").arg(game, QString::fromLatin1(arguments));
  ASSERT_TRUE(RunAndWait(command));
  QString text;
  EXPECT_TRUE(WaitFor(
      "\"done\" in the console",
      [&] {
        text = ConsoleText();
        return text.contains(QStringLiteral("done"));
      },
      10s));
  EXPECT_TRUE(text.contains(QString::fromLatin1(answer))) << text.toStdString();
  FreeConsole();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, WindowsConsoleTest,
    ::testing::Values(std::pair{"--version", "zumeko 1.0"}, std::pair{"--help", "Usage: zumeko [OPTION]..."},
                      std::pair{"--frobnicate", "zumeko: unknown option '--frobnicate'"},
                      std::pair{"-platform nosuch", "zumeko: Could not find the Qt platform plugin"}));

// Started from the Start menu, without a console, the game says that it
// cannot start in a message box, which Qt shows where no platform plugin
// could be loaded, and ends once it is closed.
TEST(WindowsStartFailureTest, WithoutAConsoleTheGameSaysWhyInAMessageBox) {
  const QString game = QDir::toNativeSeparators(TestArgument("game"));
  ASSERT_FALSE(game.isEmpty()) << "no --game given";
  const PROCESS_INFORMATION process = Start(QStringLiteral("\"%1\" -platform nosuch").arg(game), DETACHED_PROCESS);
  ASSERT_NE(process.hProcess, nullptr);
  // A message box, a dialog of Windows' own class, gets its text once it
  // is made, after its window shows.
  HWND box = nullptr;
  QString text;
  const auto find_box = [&] {
    for (HWND window : WindowsOf(process.dwProcessId)) {
      if (ClassOf(window) != QStringLiteral("#32770")) continue;
      box = window;
      text.clear();
      for (HWND part : WindowsOf(process.dwProcessId, window)) text += TextOf(part) + u'\n';
    }
    return text.contains(QStringLiteral("failed to start"));
  };
  EXPECT_TRUE(WaitFor("a message box that says the game failed to start", find_box, 20s))
      << "the last one seen reads: " << text.toStdString();
  if (box != nullptr) PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, DWORD{1});
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

}  // namespace
}  // namespace zumeko::testing
