/*
 * Replaces the global allocation functions so that tests can count heap allocations and make
 * chosen ones fail. Each form of operator new asks the countdowns first and then takes its block
 * from malloc or posix_memalign, so that free can release it. The guard classes only set and reset
 * those countdowns, which the whole process shares. Counting is separate from failing and happens
 * below operator new.
 */
#include "support/allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations;
/// Aligned allocations that succeed before they fail; negative while none fail.
std::atomic<long> alignedBeforeFailing{-1};
/// The same for every allocation through operator new.
std::atomic<long> beforeFailing{-1};

/// Whether the allocation that is asked for now is one that fails.
bool Fails(std::atomic<long>& countdown) {
  // The countdown stops at 0 and stays there, so failures go on until a guard resets it. From 2,
  // two calls succeed and leave 1 and then 0, and the third and all later ones fail; a negative
  // value is left as it is.
  const long before = countdown;
  if (before > 0) countdown = before - 1;
  return before == 0;
}

void* Allocate(std::size_t size) {
  if (Fails(beforeFailing)) return nullptr;
  // malloc may return null for a size of 0, which AllocateOrThrow would take for a lack of memory.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  // An aligned allocation counts towards both countdowns, but once the first one fails it the
  // second is not asked and keeps its value.
  if (Fails(beforeFailing) || Fails(alignedBeforeFailing)) return nullptr;
  void* block = nullptr;
  // posix_memalign accepts only powers of two that are multiples of the pointer size, so with
  // pointers of 8 bytes an alignment of 4 is raised to 8.
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  return posix_memalign(&block, align, size == 0 ? 1 : size) == 0 ? block : nullptr;
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
  if (void* block = AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
}  // namespace

// An `nth` of 1 sets 0, so the very next aligned allocation fails.
test::AlignedAllocationsFail::AlignedAllocationsFail(int nth) { alignedBeforeFailing = nth - 1; }
test::AlignedAllocationsFail::~AlignedAllocationsFail() { alignedBeforeFailing = -1; }
test::AllocationsFail::AllocationsFail(int nth) { beforeFailing = nth - 1; }
// Sets the countdown to none failing, whatever it was before: guards of one class share it, so the
// end of an inner one ends the outer one as well.
test::AllocationsFail::~AllocationsFail() { beforeFailing = -1; }

test::FullTableOfObjects::FullTableOfObjects(std::size_t atLeast) {
  // These are made with memory at hand, so the table may grow as often as it needs to.
  for (std::optional<BareObject>& object : chunks.emplace_back(atLeast)) object.emplace();
  for (bool full = false; !full;) {
    // The chunk has to get its memory before the guard below begins. From then on an emplace
    // builds in place, and only growth of the table can ask for more. With room for 1500 objects,
    // the first chunk takes 1024, the second 476, and the next emplace throws and ends the loop.
    std::vector<std::optional<BareObject>>& chunk = chunks.emplace_back(1024);
    const AllocationsFail shortOfMemory(1);
    for (std::optional<BareObject>& object : chunk) {
      try {
        object.emplace();
      } catch (const std::bad_alloc&) {
        full = true;
        break;
      }
    }
  }
}

// Every form of new and delete, so that every block that one allocates another frees, and so that the sanitizers see
// blocks from malloc freed by free.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
// The nothrow forms report failure by returning null, so they skip the throwing wrapper.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

// Counted at malloc, below operator new, so that the C libraries' allocations are seen too.
#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }
#else
extern "C" void* __libc_malloc(std::size_t size);
// Has to go on to the C library's own entry point, since a call to malloc here would come straight
// back.
extern "C" void* malloc(std::size_t size) {
  ++allocations;
  return __libc_malloc(size);
}

extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* calloc(std::size_t count, std::size_t size) {
  ++allocations;
  return __libc_calloc(count, size);
}

extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void* realloc(void* block, std::size_t size) {
  // Counts as one allocation even when the block is resized where it stands.
  ++allocations;
  return __libc_realloc(block, size);
}
#endif

// The count never goes down when memory is freed, so callers compare two readings.
std::size_t test::AllocationsSoFar() { return allocations; }
