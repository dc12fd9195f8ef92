/*
 * Draws every number from one shared Mersenne Twister, so each call moves the sequence on for all
 * later callers.
 */
#include "platform/core/random.h"

#include <random>

namespace platform::Random {
namespace {

// The standard fixes this engine's output but not its distributions, so the ranges are cut by hand.
std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

void Seed(std::int32_t seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

// A float holds 24 bits exactly; converting all 32 could round up to 1.
float Value() { return static_cast<float>(Generator()() >> 8) * 0x1p-24f; }

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int Range(int min, int max) {
  if (max <= min) return min;
  // In 64 bits, since the width may exceed an int. For Range(0, 6) a draw of 0x80000000 gives 3.
  const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Generator()() * width >> 32));
}

Vector3 InsideUnitSphere() {
  // Points of the cube outside the sphere are redrawn, which keeps the density even.
  for (;;) {
    const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (LengthSquared(point) <= 1) return point;
  }
}

Vector3 OnUnitSphere() {
  for (;;) {
    const Vector3 direction = Normalized(InsideUnitSphere());
    if (direction != Vector3(0)) return direction;
  }
}

}  // namespace platform::Random
