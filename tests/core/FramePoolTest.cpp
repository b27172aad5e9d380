// A game's handlers take their frames from its own pool, and give them back
// to it; what the pool is handed back it checks, since a frame freed twice or
// one it never gave would corrupt the next move.

#include "core/FramePool.h"

#include <gtest/gtest.h>

#include <array>

namespace zumeko {
namespace {

TEST(FramePoolTest, GivesEachFrameASlotOfItsOwnAndTakesItBack) {
  FramePool pool;
  std::array<void*, FramePool::kSlotCount> frames{};
  for (void*& frame : frames) frame = pool.Allocate(FramePool::kSlotSize);
  EXPECT_EQ(pool.InUse(), FramePool::kSlotCount);
  EXPECT_NE(frames.front(), frames.back());
  for (void* frame : frames) FramePool::Free(frame);
  EXPECT_EQ(pool.InUse(), 0U);
}

TEST(FramePoolTest, FreesAFrameToThePoolItCameFrom) {
  FramePool first;
  FramePool second;
  void* frame = second.Allocate(16);
  FramePool::Free(frame);
  EXPECT_EQ(second.InUse(), 0U);
  EXPECT_EQ(first.InUse(), 0U);
}

using FramePoolDeathTest = ::testing::Test;

TEST_F(FramePoolDeathTest, EndsTheProgramOnAFaultOfTheBuild) {
  EXPECT_DEATH(
      {
        FramePool pool;
        pool.Allocate(FramePool::kSlotSize + 1);
      },
      "does not fit its slot");
  EXPECT_DEATH(
      {
        FramePool pool;
        for (std::size_t frame = 0; frame <= FramePool::kSlotCount; ++frame) pool.Allocate(16);
      },
      "every slot");
  EXPECT_DEATH(
      {
        FramePool pool;
        void* frame = pool.Allocate(16);
        FramePool::Free(frame);
        FramePool::Free(frame);
      },
      "not in use");
}

}  // namespace
}  // namespace zumeko
