#include "support/VirtualXServer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace zumeko::testing {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(EXIT_FAILURE);
}

}  // namespace

VirtualXServer::VirtualXServer(const std::string& xvfb) {
  // The launcher the AT-SPI tests and the benchmarks start Xvfb with too: it
  // becomes the Xvfb, and writes the display's number once it accepts
  // clients.
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) Fail("pipe2");
  pid_ = fork();
  if (pid_ < 0) Fail("fork");
  if (pid_ == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);  // without close-on-exec
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    execl(ZUMEKO_START_XVFB, ZUMEKO_START_XVFB, xvfb.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  std::string number;
  char character = 0;
  while (read(pipe_ends[0], &character, 1) == 1 && character != '\n') number += character;
  close(pipe_ends[0]);
  if (number.empty()) {
    std::fprintf(stderr, "%s did not start\n", xvfb.c_str());
    std::exit(EXIT_FAILURE);
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualXServer::~VirtualXServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace zumeko::testing
