// Nothing is allocated while the game runs: every operator new of the
// program is counted, and a whole played game must not add to the count.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

#include "core/EventQueue.h"
#include "core/Game.h"
#include "support/RecordingScreen.h"

// Every form of operator new is replaced, so that each allocation is counted
// and freed by the same pair of calls, whichever form its caller used (the
// test framework uses the nothrow one). Memory of the aligned forms is given
// and taken back by the C library's aligned pair: Windows' cannot free it
// with free().
namespace {
std::size_t allocations = 0;

void* Allocate(std::size_t size) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  ++allocations;
  const auto bytes = static_cast<std::size_t>(alignment);
#ifdef _WIN32
  return _aligned_malloc(size == 0 ? 1 : size, bytes);
#else
  // aligned_alloc takes only sizes that are a multiple of the alignment.
  const std::size_t rounded = (size + bytes - 1) / bytes * bytes;
  return std::aligned_alloc(bytes, rounded == 0 ? bytes : rounded);
#endif
}
void FreeAligned(void* memory) noexcept {
#ifdef _WIN32
  _aligned_free(memory);
#else
  std::free(memory);
#endif
}
void* OrThrow(void* memory) {
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
}  // namespace

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
  return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept { FreeAligned(memory); }
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept { FreeAligned(memory); }
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  FreeAligned(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  FreeAligned(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
  FreeAligned(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
  FreeAligned(memory);
}

namespace zumeko {
namespace {

TEST(NoAllocationTest, AWholeGameAllocatesNothing) {
  GameState state{};
  testing::RecordingScreen screen;
  screen.SetLogging(false);
  Game game(state, screen);
  EventQueue events(game, screen);
  screen.Attach(events);

  const std::size_t before = allocations;
  game.Start();
  int games_won = 0;
  for (int round = 0; round < 3; ++round) {
    // The player presses the red markers from the left; the computer answers
    // at each tick, until one of them has four or the board is full.
    for (int move = 0; move < 60 && state.game_active; ++move) {
      if (state.player_turn) {
        events.Arrive(Input::Press(Component::Marker(Side::Player, 1 + move % kColumnCount)));
        // A second press while the disc falls waits for its turn.
        events.Arrive(Input::Press(Component::Marker(Side::Computer, 1 + move % kColumnCount)));
      }
      screen.RunNextTick();
    }
    for (int blink = 0; blink < 4; ++blink) screen.RunNextTick();
    if (!state.game_active) ++games_won;
    events.Arrive(Input::Press(Component::NewGameButton()));
  }
  const std::size_t during = allocations - before;

  EXPECT_EQ(during, 0U);
  EXPECT_GT(games_won, 0) << "the games should have been played to a four";
}

}  // namespace
}  // namespace zumeko
