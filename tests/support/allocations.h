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

/// While it lives, the `nth` aligned allocation from its start on (counting from 1), and every one after it, throws
/// `std::bad_alloc`: memory that stays short. Pages of component pools are aligned allocations.
class AlignedAllocationsFail {
 public:
  explicit AlignedAllocationsFail(int nth);
  ~AlignedAllocationsFail();
  AlignedAllocationsFail(const AlignedAllocationsFail&) = delete;
  AlignedAllocationsFail& operator=(const AlignedAllocationsFail&) = delete;
};

}  // namespace test
