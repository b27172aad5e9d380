/*
 * Drives other programs from a test through Win32 and COM calls. A test usually starts a process,
 * passes its id to FindGameWindow, which polls WindowsOf and TextOf inside WaitFor, and then
 * captures or clicks the window it gets back. Clicks and keys go through the system's shared input
 * queue, so they act on the real cursor and foreground window. The remaining functions read
 * folders, shortcuts and the registry, and report a failed call as an empty or absent result.
 */
#include "WindowsDesktop.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <array>
#include <vector>

#include "support/Lateness.h"

namespace zumeko::testing {
namespace {

std::wstring Wide(const QString& text) { return text.toStdWString(); }

void Send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

}  // namespace

// Waits without a time limit, so a program that never ends hangs the test. Both handles from Start
// are closed here, after the exit code has been read.
std::optional<DWORD> RunAndWait(const QString& command_line) {
  const PROCESS_INFORMATION process = Start(command_line);
  if (process.hProcess == nullptr) return std::nullopt;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return code;
}

// On success the caller owns both the process and the thread handle and must close them. With no
// separate program name given, Windows takes the program from the start of the command line, so a
// path with spaces needs quotes.
PROCESS_INFORMATION Start(const QString& command_line, DWORD flags) {
  // CreateProcessW may write into its command line, so it gets this function's own mutable copy.
  std::wstring command = Wide(command_line);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process) ==
      0) {
    return {};
  }
  return process;
}

::testing::AssertionResult WaitFor(std::string_view what, const std::function<bool()>& done,
                                   std::chrono::milliseconds patience) {
  Stopwatch stopwatch;
  const QDeadlineTimer deadline(patience);
  // The condition is tested before the deadline, so it runs at least once even with zero patience,
  // and a change during the last sleep still counts as success.
  while (!done()) {
    stopwatch.Look();
    if (deadline.hasExpired()) return ::testing::AssertionFailure() << stopwatch.NeverCame(what, patience);
    // Handles pending events for at most about 20 ms and returns at once if there are none; the
    // sleep below keeps the loop from spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return ::testing::AssertionSuccess();
}

std::vector<HWND> WindowsOf(DWORD process_id, HWND parent) {
  // Carries the wanted id in and the matches out through the callback's single LPARAM. The lambda
  // can capture nothing, since it has to convert to a plain function pointer.
  struct Search {
    DWORD process_id;
    std::vector<HWND> found;
  } search{process_id, {}};
  const auto take = [](HWND window, LPARAM data) -> BOOL {
    auto* wanted = reinterpret_cast<Search*>(data);  // NOLINT(performance-no-int-to-ptr): Windows' callback data
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == wanted->process_id) wanted->found.push_back(window);
    // TRUE keeps the enumeration going; FALSE would end it at this window.
    return TRUE;
  };
  if (parent == nullptr) {
    EnumWindows(take, reinterpret_cast<LPARAM>(&search));
  } else {
    // This visits children at every depth, not just the direct ones.
    EnumChildWindows(parent, take, reinterpret_cast<LPARAM>(&search));
  }
  return search.found;
}

QString TextOf(HWND window) {
  // Room for 511 characters and the terminator; a longer title is cut. A window without text gives
  // length 0 and so an empty string.
  std::array<wchar_t, 512> text{};
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return QString::fromWCharArray(text.data(), length);
}

QString ClassOf(HWND window) {
  std::array<wchar_t, 64> name{};
  const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  return QString::fromWCharArray(name.data(), length);
}

HWND FindGameWindow(DWORD process_id) {
  HWND found = nullptr;
  // Each round lists the windows afresh, because the process may not have created its window yet.
  // If several match, the last one listed is kept.
  const auto look = [&] {
    for (HWND window : WindowsOf(process_id)) {
      if (TextOf(window) == QStringLiteral("Zumeko") && IsWindowVisible(window) != 0) found = window;
    }
    return found != nullptr;
  };
  const ::testing::AssertionResult shown = WaitFor("the game's window", look, std::chrono::seconds(20));
  // The failure is recorded but does not stop the test, so callers must be ready for a null
  // window.
  if (!shown) ADD_FAILURE() << shown.message();
  return found;
}

QImage GrabClientArea(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  // Format_RGB32 and the 32-bit BI_RGB bitmap below share the same pixel layout, so rows can be
  // copied without conversion.
  QImage image(width, height, QImage::Format_RGB32);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first, as QImage keeps it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  // GDI may batch its drawing; the flush makes sure the copy has finished before the pixels are
  // read directly.
  GdiFlush();
  // At four bytes a pixel, bitmap rows have no padding: with a width of 800, row 2 starts at byte
  // 6400. The image's own rows are located through scanLine.
  for (int row = 0; row < height; ++row) {
    std::memcpy(image.scanLine(row), static_cast<const uchar*>(bits) + static_cast<qsizetype>(row) * width * 4,
                static_cast<std::size_t>(width) * 4);
  }
  // A bitmap cannot be deleted while it is selected into a context, so the earlier one goes back
  // first. Deleting it also frees the memory behind bits, which is why the copying comes before.
  SelectObject(memory, before);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return image;
}

void Click(HWND window, QPoint point) {
  POINT on_screen{point.x(), point.y()};
  ClientToScreen(window, &on_screen);
  // Absolute mouse positions run from 0 to 65535 across the screen.
  const auto absolute = [](LONG pixel, int metric) {
    // Adding half the size rounds the division. On a screen 1920 wide, pixel 0 gives 0, pixel 960
    // gives 32785 and pixel 1919 gives 65535. The metrics are those of the primary screen.
    return static_cast<LONG>((static_cast<long long>(pixel) * 65535 + GetSystemMetrics(metric) / 2) /
                             (GetSystemMetrics(metric) - 1));
  };
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = absolute(on_screen.x, SM_CXSCREEN);
  move.mi.dy = absolute(on_screen.y, SM_CYSCREEN);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  INPUT down = move;
  // Without the move flag the position is ignored, so the button goes down wherever the cursor
  // already is. The move therefore has to be sent first.
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  INPUT up = move;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  Send({move});
  QThread::msleep(50);
  Send({down});
  QThread::msleep(50);
  Send({up});
}

void PressKey(HWND window, WORD virtual_key) {
  // Keyboard input goes to the foreground window rather than to a given handle, so the window is
  // brought forward before the key is sent.
  SetForegroundWindow(window);
  INPUT down{};
  down.type = INPUT_KEYBOARD;
  down.ki.wVk = virtual_key;
  INPUT up = down;
  up.ki.dwFlags = KEYEVENTF_KEYUP;
  Send({down});
  QThread::msleep(50);
  Send({up});
}

QString KnownFolder(const KNOWNFOLDERID& folder) {
  PWSTR path = nullptr;
  if (FAILED(SHGetKnownFolderPath(folder, 0, nullptr, &path))) return {};
  // The shell allocates the path, so it is copied before being freed.
  const QString found = QString::fromWCharArray(path);
  CoTaskMemFree(path);
  return found;
}

// Needs COM initialized on the calling thread; otherwise the object cannot be created and the
// result is empty.
QString ShortcutTarget(const QString& shortcut) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return {};
  }
  QString target;
  IPersistFile* file = nullptr;
  // The same link object is used through two interfaces: this one loads the file, IShellLinkW
  // reads the target. Each holds its own reference and is released separately.
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    std::array<wchar_t, MAX_PATH> path{};
    if (SUCCEEDED(file->Load(Wide(shortcut).c_str(), STGM_READ)) &&
        SUCCEEDED(link->GetPath(path.data(), static_cast<int>(path.size()), nullptr, 0))) {
      target = QString::fromWCharArray(path.data());
    }
    file->Release();
  }
  link->Release();
  return target;
}

std::optional<QString> MachineRegistryString(const QString& key, const QString& name) {
  std::array<wchar_t, 1024> value{};
  // The size is in bytes, not characters. A value too long for the buffer, or of another type such
  // as a number, makes the call fail and gives no result.
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), Wide(name).c_str(), RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY,
                   nullptr, value.data(), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // RegGetValueW guarantees the terminating null, so no length is needed here.
  return QString::fromWCharArray(value.data());
}

bool MachineRegistryKeyExists(const QString& key) {
  HKEY opened = nullptr;
  // Any failure to open counts as absent, including a key that exists but may not be read.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(opened);
  return true;
}

}  // namespace zumeko::testing
