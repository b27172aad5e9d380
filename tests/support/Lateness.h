#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zumeko::testing {

// What a test says when something came late: what it waited for, how long it
// allowed, how long it took or that it never came, and how busy this program,
// the programs beside it and the machine were meanwhile. CI machines are
// loaded, and a failure has to tell load from a fault: a program that waited
// seconds for a CPU was late because of load; one that had the CPU and did
// nothing, or has ended, was not.
//
// The numbers come from the kernel's per-thread accounting and load figures
// in /proc; what a machine lacks is left out. Under Wine, where the Windows
// tests run, the host's load is read through the drive Wine maps to its root.

// A program beside this one, by the id the kernel knows it by.
struct Watched {
  std::string name;
  std::int64_t pid;
};

// Times something from its construction, and how long this program and the
// `others` meanwhile ran on a CPU and waited for one: the sums over each one's
// threads, and over every process each of the `others` started. A wait may
// note each look at what it waits for, so that a report tells how often it
// could look.
class Stopwatch {
 public:
  explicit Stopwatch(std::vector<Watched> others = {});

  std::chrono::milliseconds Elapsed() const;
  void Look();

  // What the programs did meanwhile, and the machine's load now.
  std::string Meanwhile() const;
  // A wait's failure: `what` did not come within `patience`.
  std::string NeverCame(std::string_view what, std::chrono::milliseconds patience) const;
  // A budget's failure: `what` took `took`, more than `allowed`.
  std::string TooLate(std::string_view what, std::chrono::milliseconds took, std::chrono::milliseconds allowed) const;

 private:
  // Nanoseconds run and waited for a CPU, by thread.
  using CpuTimes = std::map<std::string, std::pair<std::int64_t, std::int64_t>>;
  static CpuTimes TimesOf(const std::string& process, bool descendants);
  static std::string CpuWords(std::string_view name, const CpuTimes& before, const CpuTimes& now);

  std::vector<Watched> others_;
  std::vector<CpuTimes> others_before_;
  CpuTimes own_before_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_look_;
  std::chrono::steady_clock::duration longest_between_looks_{};
  int looks_ = 0;
};

// How busy the machine is now: its load average, the cores this program may
// use, and how much of the last 10 s some task waited for a CPU.
std::string MachineLoad();

// A duration as a report gives it: "73 ms", "3.72 s".
std::string Span(std::chrono::nanoseconds duration);

}  // namespace zumeko::testing
