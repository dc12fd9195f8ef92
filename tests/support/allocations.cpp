#include "support/allocations.h"

#include <atomic>

namespace {
std::atomic<std::size_t> allocations;
}

// Counted at malloc, below operator new, so that the C libraries' allocations are seen too.
#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }
#else
extern "C" void* __libc_malloc(std::size_t size);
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
  ++allocations;
  return __libc_realloc(block, size);
}
#endif

std::size_t test::AllocationsSoFar() { return allocations; }
