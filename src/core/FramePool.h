#pragma once

#include <array>
#include <bitset>
#include <cstddef>

namespace zumeko {

// Fixed storage for the frames of one game's handlers, so that a move
// allocates nothing. The game runs one handler at a time, which nests at most
// kSlotCount parts deep (a tick, the computer's move, its column click and
// the drop), each in a slot of its own.
class FramePool {
 public:
  static constexpr std::size_t kSlotCount = 4;
  // A handler's largest part takes about 150 bytes, optimised or built for
  // the sanitizers; a slot leaves room to grow.
  static constexpr std::size_t kSlotSize = 512;

  FramePool() = default;
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;

  // Ends the program if the frame is larger than a slot or no slot is free:
  // both are faults of the build, found by the first test that runs a
  // computer's move.
  void* Allocate(std::size_t size);
  // Gives a frame back to the pool it came from. Ends the program if the
  // frame is not one in use: a frame freed twice, or not one of a pool's.
  static void Free(void* frame) noexcept;

  // How many frames are made and not yet freed.
  std::size_t InUse() const { return used_.count(); }

 private:
  // Each slot knows its pool, so that a frame can be freed by its address
  // alone, as a coroutine's frame is.
  struct Slot {
    FramePool* pool;
    alignas(std::max_align_t) std::array<std::byte, kSlotSize> frame;
  };

  void Release(const Slot* slot);

  std::array<Slot, kSlotCount> slots_{};
  std::bitset<kSlotCount> used_;
};

}  // namespace zumeko
