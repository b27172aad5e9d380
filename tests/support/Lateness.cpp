/*
 * Puts into words how long something took and what the machine and the watched processes did
 * meanwhile, for the messages of tests that ran late. A Stopwatch records CPU times when it is
 * built, and its reports read the same counters again and tell the difference, so it has to exist
 * before the awaited work begins. The figures come from the proc file system, and those that
 * cannot be read are left out or called unknown instead of failing the test.
 */
#include "support/Lateness.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace zumeko::testing {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Under Wine, where the Windows tests run, the host's root is drive Z:, and
// its load figures are read there. The program's own threads are not found
// there, and go without figures.
#ifdef _WIN32
constexpr const char* kProc = "Z:/proc";
#else
constexpr const char* kProc = "/proc";
#endif

std::string Proc(const std::string& path) { return std::string(kProc) + '/' + path; }

// An unreadable file gives an empty line, which the callers take as a missing figure or an ended
// process.
std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// Whether the process has ended, though perhaps not yet been waited for.
bool Ended(std::int64_t pid) {
  const std::string stat = FirstLine(Proc(std::to_string(pid) + "/stat"));
  // The name stands in parentheses and may hold some itself, so the state is looked for after the
  // last one: "42 (a) b) Z 1" is a zombie. No line at all means that the process is gone.
  const std::size_t name_end = stat.rfind(')');
  return name_end == std::string::npos || stat.compare(name_end, 3, ") Z") == 0;
}

std::string Fixed(double value, int decimals) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  return text.data();
}

}  // namespace

std::string Span(nanoseconds duration) {
  const double seconds = static_cast<double>(duration.count()) / 1e9;
  // 0.4 s reads "400 ms", 2.5 s "2.50 s" and 12.34 s "12.3 s".
  if (seconds < 1) return Fixed(seconds * 1000, 0) + " ms";
  return Fixed(seconds, seconds < 10 ? 2 : 1) + " s";
}

std::string MachineLoad() {
  std::istringstream load(FirstLine(Proc("loadavg")));
  double one = 0;
  double five = 0;
  double fifteen = 0;
  const unsigned int cores = std::thread::hardware_concurrency();
  std::string words;
  if (load >> one >> five >> fifteen) {
    words = "load " + Fixed(one, 2) + ", " + Fixed(five, 2) + ", " + Fixed(fifteen, 2) + " (1, 5, 15 min) on " +
            std::to_string(cores) + " cores";
  } else {
    words = std::to_string(cores) + " cores, their load unknown";
  }
#ifdef __linux__
  cpu_set_t allowed;
  // With 2 of 8 cores allowed, the words end "on 8 cores, 2 of them the test's"; with all allowed,
  // nothing is added.
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && static_cast<unsigned int>(CPU_COUNT(&allowed)) < cores) {
    words += ", " + std::to_string(CPU_COUNT(&allowed)) + " of them the test's";
  }
#endif
  // "some avg10=2.93 avg60=18.65 avg300=11.12 total=183918290"
  const std::string pressure = FirstLine(Proc("pressure/cpu"));
  // Kernels without pressure figures lack this file. Otherwise the number starts 6 characters on,
  // after "avg10=", and stod stops at the space: 2.93 is told as 3 %.
  const std::size_t at = pressure.find("avg10=");
  if (at != std::string::npos) {
    words += ", some task waiting for a CPU " + Fixed(std::stod(pressure.substr(at + 6)), 0) + " % of the last 10 s";
  }
  return words;
}

Stopwatch::Stopwatch(std::vector<Watched> others) : others_(std::move(others)) {
  // Entry by entry, others_before_ matches others_; Meanwhile() pairs them by index.
  for (const Watched& other : others_) others_before_.push_back(TimesOf(std::to_string(other.pid), true));
  // Child processes are left out here, as a watched program may be one and would be counted twice.
  own_before_ = TimesOf("self", false);
  // The clock starts last, so that reading the figures above does not count as time elapsed.
  start_ = last_look_ = std::chrono::steady_clock::now();
}

milliseconds Stopwatch::Elapsed() const {
  return duration_cast<milliseconds>(std::chrono::steady_clock::now() - start_);
}

void Stopwatch::Look() {
  const auto now = std::chrono::steady_clock::now();
  ++looks_;
  // The first gap runs from construction. A long gap shows that the looking itself was held up.
  longest_between_looks_ = std::max(longest_between_looks_, now - last_look_);
  last_look_ = now;
}

// Gives run and wait times in nanoseconds for each thread, keyed by its proc folder. Keys match
// between two readings only if `process` is written the same way, as "self" or as a number.
Stopwatch::CpuTimes Stopwatch::TimesOf(const std::string& process, bool descendants) {
  CpuTimes times;
  std::vector<std::string> pending{process};
  while (!pending.empty()) {
    const std::string current = pending.back();
    pending.pop_back();
    std::error_code error;
    // The error code keeps a process that ends during the walk from throwing; its remaining
    // threads are simply missing.
    for (auto thread = std::filesystem::directory_iterator(Proc(current + "/task"), error);
         !error && thread != std::filesystem::directory_iterator(); thread.increment(error)) {
      const std::string folder = thread->path().generic_string();
      std::ifstream schedstat(folder + "/schedstat");
      std::int64_t ran = 0;
      std::int64_t waited = 0;
      if (schedstat >> ran >> waited) times[folder] = {ran, waited};
      if (!descendants) continue;
      std::ifstream children(folder + "/children");
      // The kernel lists children under the thread that started them, so every thread's list is
      // followed.
      for (std::string child; children >> child;) pending.push_back(child);
    }
  }
  return times;
}

std::string Stopwatch::CpuWords(std::string_view name, const CpuTimes& before, const CpuTimes& now) {
  std::int64_t ran = 0;
  std::int64_t waited = 0;
  for (const auto& [thread, times] : now) {
    const auto earlier = before.find(thread);
    // A thread that began since the first reading counts from zero: one going from 100 to 350 ms
    // and a new one at 50 ms make 300 ms. Threads that have ended since are not counted.
    const std::pair<std::int64_t, std::int64_t> start =
        earlier == before.end() ? std::pair<std::int64_t, std::int64_t>{} : earlier->second;
    ran += times.first - start.first;
    waited += times.second - start.second;
  }
  // A thread number used again can show less than before, hence the floor at zero.
  return std::string(name) + " ran " + Span(nanoseconds(std::max<std::int64_t>(ran, 0))) + " and waited " +
         Span(nanoseconds(std::max<std::int64_t>(waited, 0))) + " for a CPU";
}

std::string Stopwatch::Meanwhile() const {
  // A program whose threads cannot be read, as a Windows program's own on
  // Windows, goes without figures.
  std::vector<std::string> parts;
  for (std::size_t index = 0; index < others_.size(); ++index) {
    const Watched& other = others_[index];
    const CpuTimes now = TimesOf(std::to_string(other.pid), true);
    // Checked before the figures, since a zombie may still have a task folder to read.
    if (Ended(other.pid)) {
      parts.push_back(other.name + " has ended");
    } else if (!now.empty()) {
      parts.push_back(CpuWords(other.name, others_before_[index], now));
    }
  }
  if (const CpuTimes now = TimesOf("self", false); !now.empty()) {
    parts.push_back(CpuWords("this program", own_before_, now));
  }
  std::string words;
  for (const std::string& part : parts) words += (words.empty() ? "meanwhile " : ", ") + part;
  if (looks_ > 0) {
    words += (words.empty() ? "" : "; ") + std::string("looked ") + std::to_string(looks_) + " times, at most " +
             Span(longest_between_looks_) + " apart";
  }
  return words + (words.empty() ? "" : "; ") + MachineLoad();
}

// Tells both the patience and the time really passed, say 10.0 s and 10.4 s, as a busy machine can
// stretch the wait.
std::string Stopwatch::NeverCame(std::string_view what, milliseconds patience) const {
  return "waited " + Span(patience) + " in vain for " + std::string(what) + " (gave up after " + Span(Elapsed()) +
         "; " + Meanwhile() + ")";
}

// `took` is the caller's own measurement and should exceed `allowed`: 1300 ms against 1000 reads
// "1.30 s, 300 ms more than the 1.00 s allowed".
std::string Stopwatch::TooLate(std::string_view what, milliseconds took, milliseconds allowed) const {
  return std::string(what) + ": " + Span(took) + ", " + Span(took - allowed) + " more than the " + Span(allowed) +
         " allowed (" + Meanwhile() + ")";
}

}  // namespace zumeko::testing
