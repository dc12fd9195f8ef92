#pragma once

#include <cstddef>

namespace test {

/// Heap allocations since the process began.
std::size_t AllocationsSoFar();

template <class Work>
std::size_t CountAllocations(Work&& work) {
  const std::size_t before = AllocationsSoFar();
  work();
  return AllocationsSoFar() - before;
}

}  // namespace test
