#include "support/XInputScript.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "support/Lateness.h"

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
  start_ = std::chrono::steady_clock::now();
  thread_ = std::thread(&XInputScript::Play, this);
}

std::string XInputScript::Timeline() const {
  if (!finished_) return "the input script has not finished";
  std::string timeline = "the input sent, from the script's start:";
  for (const Step& step : steps_) {
    switch (step.action) {
      case Action::Click:
        timeline += " click at " + std::to_string(step.point.x()) + "," + std::to_string(step.point.y());
        break;
      case Action::KeyDown:
      case Action::KeyUp: {
        const char* name = XKeysymToString(step.keysym);
        timeline +=
            std::string(" ") + (name != nullptr ? name : "a key") + (step.action == Action::KeyDown ? " down" : " up");
        break;
      }
    }
    timeline += " " + Span(step.sent) + " (due " + Span(step.at) + ");";
  }
  return timeline;
}

void XInputScript::Play() {
  // A connection of its own: Xlib connections are not shared between threads.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("XInputScript: cannot open the display\n", stderr);
    std::abort();
  }
  for (Step& step : steps_) {
    std::this_thread::sleep_until(start_ + step.at);
    step.sent = std::chrono::steady_clock::now() - start_;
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
