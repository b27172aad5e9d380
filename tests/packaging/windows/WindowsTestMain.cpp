#include <objbase.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <map>
#include <string>

#include "packaging/windows/WindowsDesktop.h"

namespace zumeko::testing {
namespace {
std::map<std::string, QString>& Arguments() {
  static std::map<std::string, QString> arguments;
  return arguments;
}
}  // namespace

QString TestArgument(const std::string& name) {
  const auto found = Arguments().find(name);
  return found == Arguments().end() ? QString() : found->second;
}

}  // namespace zumeko::testing

// The Windows desktop's tests: an application on Qt's platform for Windows,
// and COM for the shell's and UI Automation's objects. What GoogleTest does
// not take, --NAME=VALUE, the tests read with TestArgument(NAME).
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    const auto equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string::npos) {
      zumeko::testing::Arguments()[argument.substr(2, equals - 2)] =
          QString::fromStdString(argument.substr(equals + 1));
    }
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int status = RUN_ALL_TESTS();
  CoUninitialize();
  return status;
}
