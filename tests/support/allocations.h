#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/types/ref.h"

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

/// While it lives, the `nth` allocation through operator new from its start on (counting from 1), of any alignment,
/// and every one after it, throws `std::bad_alloc`.
class AllocationsFail {
 public:
  explicit AllocationsFail(int nth);
  ~AllocationsFail();
  AllocationsFail(const AllocationsFail&) = delete;
  AllocationsFail& operator=(const AllocationsFail&) = delete;
};

/// An object of nothing but its place in the table of objects.
struct BareObject final : platform::Object {};

/// While it lives, the table of objects is full: the next object to be made grows it, which is the first allocation
/// of its construction.
class FullTableOfObjects {
 public:
  /// Makes at least `atLeast` objects, and then as many as fit without an allocation.
  explicit FullTableOfObjects(std::size_t atLeast = 0);

 private:
  std::vector<std::vector<std::optional<BareObject>>> chunks;
};

}  // namespace test
