#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic that stops at the limits of an int. Money, merged numbers and power have no other ceiling.
namespace TheGame::Saturating {

constexpr int Narrow(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The same limits for a float, which are ±2^31, the floats nearest them. Not-a-number passes through.
constexpr float Narrow(float value) {
  return std::clamp(value, static_cast<float>(std::numeric_limits<int>::min()),
                    static_cast<float>(std::numeric_limits<int>::max()));
}

constexpr int Add(int a, int b) { return Narrow(std::int64_t{a} + b); }
constexpr int Multiply(int a, int b) { return Narrow(std::int64_t{a} * b); }

}  // namespace TheGame::Saturating
