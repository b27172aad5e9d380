#pragma once

#include <QPoint>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace zumeko::testing {

// Input given as a user gives it: XTest events sent to the X server from a
// thread of their own, each at its time from the start of the script,
// whatever the program's own thread is busy with meanwhile. The events then
// wait in the window system's queue until the program reads them.
class XInputScript {
 public:
  XInputScript() = default;
  ~XInputScript();

  XInputScript(const XInputScript&) = delete;
  XInputScript& operator=(const XInputScript&) = delete;

  // A press and release of the left button at a point of the screen.
  XInputScript& Click(std::chrono::milliseconds at, QPoint screen_point);

  // A press and release of the key that gives `keysym` (an XK_ constant of
  // X11/keysym.h) in the current layout, with the given modifier keys held
  // around it (XK_Shift_L, XK_Control_L, ...).
  XInputScript& Key(std::chrono::milliseconds at, unsigned long keysym,
                    const std::vector<unsigned long>& modifiers = {});

  // A key held down from `at` for `held`, as a user who leans on it: the X
  // server repeats it meanwhile.
  XInputScript& HoldKey(std::chrono::milliseconds at, unsigned long keysym, std::chrono::milliseconds held);

  void Start();
  bool Finished() const { return finished_; }
  // When the script started.
  std::chrono::steady_clock::time_point Started() const { return start_; }
  // Once it has finished: each event, when it was sent and when it was due,
  // from the start. An event sent late may have missed the moment it was
  // meant for.
  std::string Timeline() const;

 private:
  enum class Action { Click, KeyDown, KeyUp };

  struct Step {
    std::chrono::milliseconds at;
    Action action;
    QPoint point;          // of a click
    unsigned long keysym;  // of a key
    std::chrono::steady_clock::duration sent{};
  };

  void Play();

  std::chrono::steady_clock::time_point start_;
  std::vector<Step> steps_;
  std::thread thread_;
  std::atomic<bool> finished_ = false;
};

}  // namespace zumeko::testing
