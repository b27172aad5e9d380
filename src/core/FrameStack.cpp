/*
 * Stacks coroutine frames end to end in one buffer, each behind a header naming its stack. Free
 * lowers used_ by the footprint Allocate added, so it must be given the same size.
 */
#include "core/FrameStack.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace zumeko {

FrameStack::~FrameStack() { assert(used_ == 0 && "every handler's frames are gone before their storage"); }

std::size_t FrameStack::Footprint(std::size_t size) {
  constexpr std::size_t kAlignment = alignof(std::max_align_t);
  // Rounding keeps the next header aligned: with an alignment of 16, a 150-byte frame takes 160
  // bytes plus a 16-byte header.
  return sizeof(Header) + (size + kAlignment - 1) / kAlignment * kAlignment;
}

void* FrameStack::Allocate(std::size_t size) {
  const std::size_t footprint = Footprint(size);
  if (footprint > kCapacity - used_) {
    std::fprintf(stderr, "zumeko: a handler's frames need more than %zu bytes\n", kCapacity);
    std::abort();
  }
  auto* header = new (bytes_.data() + used_) Header{this};
  used_ += footprint;
  return header + 1;
}

void FrameStack::Free(void* frame, std::size_t size) noexcept {
  Header* header = static_cast<Header*>(frame) - 1;
  FrameStack& owner = *header->owner;
  owner.used_ -= Footprint(size);
  assert(reinterpret_cast<std::byte*>(header) == owner.bytes_.data() + owner.used_ && "frames go last in, first out");
}

}  // namespace zumeko
