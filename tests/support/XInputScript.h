#pragma once

#include <QPoint>
#include <atomic>
#include <chrono>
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

  void Start();
  bool Finished() const { return finished_; }

 private:
  enum class Action { Click };

  struct Step {
    std::chrono::milliseconds at;
    Action action;
    QPoint point;
  };

  void Play();

  std::vector<Step> steps_;
  std::thread thread_;
  std::atomic<bool> finished_ = false;
};

}  // namespace zumeko::testing
