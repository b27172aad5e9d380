#include "core/FramePool.h"

#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>

namespace zumeko {
namespace {

// A handler's largest part takes about 150 bytes, optimised or built for the
// sanitizers; a slot leaves room to grow.
constexpr std::size_t kSlotSize = 512;
// Four parts deep, for a few games on one thread at once (tests make several).
constexpr std::size_t kSlotCount = 16;

struct Slot {
  alignas(std::max_align_t) std::array<std::byte, kSlotSize> bytes;
};

struct Pool {
  std::array<Slot, kSlotCount> slots;
  std::bitset<kSlotCount> used;
};

thread_local Pool pool;

[[noreturn]] void Fail(const char* what, std::size_t size) {
  std::fprintf(stderr, "zumeko: %s (a frame of %zu bytes, slots of %zu)\n", what, size, kSlotSize);
  std::abort();
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  if (size > kSlotSize) Fail("a handler's frame does not fit its slot", size);
  for (std::size_t index = 0; index < kSlotCount; ++index) {
    if (pool.used[index]) continue;
    pool.used[index] = true;
    return pool.slots[index].bytes.data();
  }
  Fail("every slot for handlers' frames is taken", size);
}

void FramePool::Free(void* frame) noexcept {
  const auto index = static_cast<std::size_t>(static_cast<Slot*>(frame) - pool.slots.data());
  pool.used[index] = false;
}

std::size_t FramePool::InUse() { return pool.used.count(); }

}  // namespace zumeko
