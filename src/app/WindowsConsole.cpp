#include "app/WindowsConsole.h"

#include <windows.h>

#include <cstdio>

namespace zumeko {
namespace {

// A stream Windows already gave the program (a file or a pipe it was
// redirected to) is kept; only one it has not is taken from the console.
bool Given(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;  // NOLINT(performance-no-int-to-ptr): Windows' own value
}

}  // namespace

void ReachTheStartingConsole() {
  const bool output_given = Given(STD_OUTPUT_HANDLE);
  const bool errors_given = Given(STD_ERROR_HANDLE);
  if (output_given && errors_given) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return;  // started from Explorer, say: no console
  if (!output_given) static_cast<void>(std::freopen("CONOUT$", "w", stdout));
  if (!errors_given) static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}

}  // namespace zumeko
