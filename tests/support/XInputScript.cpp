#include "support/XInputScript.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zumeko::testing {
namespace {

constexpr unsigned int kLeftButton = 1;
constexpr int kThisScreen = -1;

}  // namespace

XInputScript::~XInputScript() {
  if (thread_.joinable()) thread_.join();
}

XInputScript& XInputScript::Click(std::chrono::milliseconds at, QPoint screen_point) {
  steps_.push_back({at, Action::Click, screen_point, 0});
  return *this;
}

XInputScript& XInputScript::Key(std::chrono::milliseconds at, unsigned long keysym,
                                const std::vector<unsigned long>& modifiers) {
  for (const unsigned long modifier : modifiers) steps_.push_back({at, Action::KeyDown, {}, modifier});
  steps_.push_back({at, Action::KeyDown, {}, keysym});
  steps_.push_back({at, Action::KeyUp, {}, keysym});
  for (const unsigned long modifier : modifiers) steps_.push_back({at, Action::KeyUp, {}, modifier});
  return *this;
}

XInputScript& XInputScript::HoldKey(std::chrono::milliseconds at, unsigned long keysym,
                                    std::chrono::milliseconds held) {
  steps_.push_back({at, Action::KeyDown, {}, keysym});
  steps_.push_back({at + held, Action::KeyUp, {}, keysym});
  return *this;
}

void XInputScript::Start() {
  std::ranges::stable_sort(steps_, {}, &Step::at);
  thread_ = std::thread(&XInputScript::Play, this);
}

void XInputScript::Play() {
  // A connection of its own: Xlib connections are not shared between threads.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("XInputScript: cannot open the display\n", stderr);
    std::abort();
  }
  const auto start = std::chrono::steady_clock::now();
  for (const Step& step : steps_) {
    std::this_thread::sleep_until(start + step.at);
    switch (step.action) {
      case Action::Click:
        XTestFakeMotionEvent(display, kThisScreen, step.point.x(), step.point.y(), CurrentTime);
        XTestFakeButtonEvent(display, kLeftButton, True, CurrentTime);
        XTestFakeButtonEvent(display, kLeftButton, False, CurrentTime);
        break;
      case Action::KeyDown:
      case Action::KeyUp:
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, step.keysym),
                          step.action == Action::KeyDown ? True : False, CurrentTime);
        break;
    }
    XFlush(display);
  }
  XSync(display, False);
  XCloseDisplay(display);
  finished_ = true;
}

}  // namespace zumeko::testing
