#pragma once

#include <cstddef>

namespace zumeko {

// Fixed storage for the frames of the game's handlers, so that a move
// allocates nothing: a few slots for each thread that runs games. A move nests
// at most four parts deep (a tick, the computer's move, its column click and
// the drop), each in a slot of its own.
class FramePool {
 public:
  // Ends the program if the frame is larger than a slot or no slot is free:
  // both are faults of the build, found by the first test that runs a
  // computer's move.
  static void* Allocate(std::size_t size);
  static void Free(void* frame) noexcept;

  // How many frames are made and not yet freed, on this thread.
  static std::size_t InUse();
};

}  // namespace zumeko
