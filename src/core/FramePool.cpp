#include "core/FramePool.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zumeko {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "zumeko: %s\n", what);
  std::abort();
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  if (size > kSlotSize) Fail("a handler's frame does not fit its slot");
  for (std::size_t index = 0; index < kSlotCount; ++index) {
    if (used_[index]) continue;
    used_[index] = true;
    slots_[index].pool = this;
    return slots_[index].frame.data();
  }
  Fail("every slot for the handlers' frames is taken");
}

void FramePool::Free(void* frame) noexcept {
  // The slot that holds the frame, and in it the pool it came from.
  const auto* slot =
      reinterpret_cast<const Slot*>(static_cast<const std::byte*>(frame) - offsetof(Slot, frame));  // NOLINT
  if (slot->pool == nullptr) Fail("a handler's frame freed that no pool gave out");
  slot->pool->Release(slot);
}

void FramePool::Release(const Slot* slot) {
  const std::ptrdiff_t index = slot - slots_.data();
  if (index < 0 || std::cmp_greater_equal(index, kSlotCount) || !used_[static_cast<std::size_t>(index)]) {
    Fail("a handler's frame freed that is not in use");
  }
  used_[static_cast<std::size_t>(index)] = false;
}

}  // namespace zumeko
