#pragma once

#include <chrono>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "core/FramePool.h"
#include "core/GameScreen.h"

namespace zumeko {

// A handler that runs as a series of timed steps: a coroutine that waits with
// `co_await Wait(duration)` and runs a part of itself written as another Steps
// with `co_await`. Each step is due a fixed time after the previous one was
// due, so that the time a step takes does not add up over a move.
//
// Whoever runs a handler (the game's event queue, or a test on a virtual
// clock) starts it, then resumes it each time NextDue() comes, until it is
// Done(). Destroying it abandons it, with every part it is running. Its
// frames come from its game's FramePool.
class [[nodiscard]] Steps {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Steps() = default;
  Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Steps& operator=(Steps&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  ~Steps() { Destroy(); }

  // Whether there is a handler here: one that has not been abandoned or moved.
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Runs the first step; the schedule of the waits begins at `now`.
  void Start(Moment now);
  // Runs the next step, which was due at NextDue().
  void Resume();
  bool Done() const { return handle_.done(); }
  Moment NextDue() const;

  // Awaited, it runs as a part of its caller: its waits are the caller's.
  class Part;
  Part operator co_await() && noexcept;

 private:
  explicit Steps(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

// What a handler is a member of: the owner of the frame pool it runs in.
template <typename Owner>
concept FrameOwner = requires(Owner& owner) {
  { owner.Frames() } -> std::same_as<FramePool&>;
};

struct Steps::promise_type {
  // Hands control back to the part that awaited this one, or to whoever
  // runs the handler once the outermost part has ended.
  struct Ending {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle ending) const noexcept {
      const std::coroutine_handle<> awaiting = ending.promise().caller;
      return awaiting ? awaiting : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  Ending final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  [[noreturn]] void unhandled_exception() const noexcept { std::terminate(); }

  // A handler is a member of the game, whose frame pool it takes its frame
  // from; a coroutine of any other kind does not compile.
  template <FrameOwner Owner, typename... Parameters>
  static void* operator new(std::size_t size, Owner& owner, Parameters&... /*parameters*/) {
    return owner.Frames().Allocate(size);
  }
  static void operator delete(void* frame) noexcept { FramePool::Free(frame); }

  std::coroutine_handle<> caller;  // the part that awaits this one, if any
  promise_type* outermost = this;
  // Kept by the outermost part for the whole handler:
  std::coroutine_handle<> waiting;  // the innermost part, suspended in a wait
  Moment next_due{};                // when its next step is due
};

class Steps::Part {
 public:
  explicit Part(Handle part) : part_(part) {}
  bool await_ready() const noexcept { return false; }
  Handle await_suspend(Handle caller) const noexcept {
    part_.promise().caller = caller;
    part_.promise().outermost = caller.promise().outermost;
    return part_;  // runs at once, up to its first wait or its end
  }
  void await_resume() const noexcept {}

 private:
  Handle part_;
};

inline Steps::Part Steps::operator co_await() && noexcept { return Part(handle_); }

inline void Steps::Start(Moment now) {
  handle_.promise().next_due = now;
  handle_.resume();
}

inline void Steps::Resume() { std::exchange(handle_.promise().waiting, {}).resume(); }

inline Moment Steps::NextDue() const { return handle_.promise().next_due; }

// Ends the step: the handler's next step is due `duration` after this one
// was due.
class Wait {
 public:
  explicit Wait(std::chrono::milliseconds duration) : duration_(duration) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Steps::Handle waiting) const noexcept {
    Steps::promise_type& outermost = *waiting.promise().outermost;
    outermost.next_due += duration_;
    outermost.waiting = waiting;
  }
  void await_resume() const noexcept {}

 private:
  std::chrono::milliseconds duration_;
};

}  // namespace zumeko
