#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic that stops at the limits of an int. Money and merged numbers have no other ceiling.
namespace TheGame::Saturating {

constexpr int Narrow(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Add(int a, int b) { return Narrow(std::int64_t{a} + b); }
constexpr int Multiply(int a, int b) { return Narrow(std::int64_t{a} * b); }

}  // namespace TheGame::Saturating
