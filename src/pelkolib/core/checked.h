#pragma once

#include <cstddef>
#include <iterator>
#include <limits>

namespace PelkoLib {

[[noreturn]] void ThrowIndexOutOfRange(int index, std::size_t count);

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

/// Throws std::out_of_range for an index outside the list.
template <class List>
decltype(auto) At(List& list, int index) {
  if (index < 0 || index >= Count(list)) ThrowIndexOutOfRange(index, std::size(list));
  return list[static_cast<std::size_t>(index)];
}

/// Rounds toward zero. What no int can hold, not-a-number included, becomes the lowest int, which is no valid index
/// or count; a plain cast would be undefined.
constexpr int Truncate(float value) {
  constexpr float limit = 0x1p31f;
  return value > -limit && value < limit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

}  // namespace PelkoLib
