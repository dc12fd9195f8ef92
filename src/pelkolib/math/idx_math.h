#pragma once

#include <stdexcept>

/// Indices of a list whose end joins its start.
namespace Pelko::PelkoLib::Math::IdxMath {

/// The number of steps forward. Both indices must lie inside the list.
constexpr int Distance(int from, int to, int arrayLength) { return to - from + (to < from ? arrayLength : 0); }

/// Wraps any index, a negative one too, into the list. Throws for an empty list.
constexpr int RepeatIdx(int idx, int arrayLength) {
  if (arrayLength == 0) throw std::out_of_range("an empty list has no index to wrap to");
  const int remainder = idx % arrayLength;
  return remainder < 0 ? remainder + arrayLength : remainder;
}

}  // namespace Pelko::PelkoLib::Math::IdxMath
