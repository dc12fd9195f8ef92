#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic that stops at the limits of an int. Money, merged numbers and power have no other ceiling.
namespace TheGame::Saturating {

/// The int nearest `value`: `value` itself, or the lowest or highest int.
constexpr int NarrowToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A float within ±2^31, the floats nearest an int's limits. 2^31 itself is one more than the highest int, so the
/// result does not always convert to an int. Not-a-number passes through.
constexpr float ClampToIntRange(float value) {
  return std::clamp(value, static_cast<float>(std::numeric_limits<int>::min()),
                    static_cast<float>(std::numeric_limits<int>::max()));
}

constexpr int Add(int a, int b) { return NarrowToInt(std::int64_t{a} + b); }
constexpr int Multiply(int a, int b) { return NarrowToInt(std::int64_t{a} * b); }

}  // namespace TheGame::Saturating
