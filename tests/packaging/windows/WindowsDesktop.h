#pragma once

// windows.h comes first: the shell's headers need what it defines.
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumeko::testing {

// What a Windows user does with the game, done through Windows' own calls:
// start programs, find the game's window, look at it, click and type.

// What the test program was given as --NAME=VALUE; empty if nothing.
QString TestArgument(const std::string& name);

// Runs a command line and waits for it to end; its exit code, or none if it
// could not start.
std::optional<DWORD> RunAndWait(const QString& command_line);

// Starts a command line; the process, whose handle is null if it could not
// start. DETACHED_PROCESS among the flags starts it without the test's
// console, as Explorer starts a program.
PROCESS_INFORMATION Start(const QString& command_line, DWORD flags = 0);

// Lets the test's own event loop run until `done` holds or `patience` has
// passed. A failure says what was awaited, for how long, and how busy the
// test and the machine were meanwhile.
::testing::AssertionResult WaitFor(std::string_view what, const std::function<bool()>& done,
                                   std::chrono::milliseconds patience);

// The top-level windows of a process, or the child windows of `parent`
// that it owns; a window's text and the name of its class.
std::vector<HWND> WindowsOf(DWORD process_id, HWND parent = nullptr);
QString TextOf(HWND window);
QString ClassOf(HWND window);

// The top-level window titled "Zumeko" of a process, once it shows; null,
// with a test failure that says how long it waited, if none shows within a
// few seconds.
HWND FindGameWindow(DWORD process_id);

// The window's client area as the screen shows it, in device pixels.
QImage GrabClientArea(HWND window);

// A left click at a point of the client area, in device pixels, and keys
// pressed and released, given to the system's input as a user's are.
void Click(HWND window, QPoint point);
void PressKey(HWND window, WORD virtual_key);

// A folder Windows knows by name (FOLDERID_*), such as Program Files.
QString KnownFolder(const KNOWNFOLDERID& folder);

// The target of a shortcut (.lnk), as Explorer reads it; empty if none.
QString ShortcutTarget(const QString& shortcut);

// A string value of a key of HKEY_LOCAL_MACHINE in its 64-bit view; none if
// the key or the value is not there.
std::optional<QString> MachineRegistryString(const QString& key, const QString& name);
bool MachineRegistryKeyExists(const QString& key);

}  // namespace zumeko::testing
