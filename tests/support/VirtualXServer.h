#pragma once

#include <sys/types.h>

#include <string>

namespace zumeko::testing {

// A private Xvfb for the life of the object, on a display number it picks
// itself, so that tests run side by side without a shared display. The
// constructor points DISPLAY at it; failing to start is fatal to the program.
class VirtualXServer {
 public:
  explicit VirtualXServer(const std::string& xvfb);
  ~VirtualXServer();

  VirtualXServer(const VirtualXServer&) = delete;
  VirtualXServer& operator=(const VirtualXServer&) = delete;

 private:
  pid_t pid_ = -1;
};

}  // namespace zumeko::testing
