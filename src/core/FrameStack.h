#pragma once

#include <array>
#include <cstddef>

namespace zumeko {

// Fixed storage for the frames of a game's handlers, so that a move allocates
// nothing. A handler's coroutines nest (a tick awaits the computer's move,
// which awaits its drop), so their frames are made and freed last in, first
// out, as on a stack.
class FrameStack {
 public:
  FrameStack() = default;
  ~FrameStack();

  FrameStack(const FrameStack&) = delete;
  FrameStack& operator=(const FrameStack&) = delete;

  // Ends the program if the deepest handler does not fit: that is a fault of
  // the build, found by the first test that runs a computer's move.
  void* Allocate(std::size_t size);
  // Frees the frame made last, on the stack it came from.
  static void Free(void* frame, std::size_t size) noexcept;

  std::size_t Used() const { return used_; }

 private:
  // Each frame is preceded by the stack it belongs to, for Free.
  struct alignas(std::max_align_t) Header {
    FrameStack* owner;
  };
  static constexpr std::size_t kCapacity = 4096;

  static std::size_t Footprint(std::size_t size);

  alignas(std::max_align_t) std::array<std::byte, kCapacity> bytes_;
  std::size_t used_ = 0;
};

}  // namespace zumeko
