#pragma once

#include <cstdint>

#include "platform/math/vector.h"

/// The process's shared generator. A seed gives the same numbers on every standard library, and the process
/// starts from a fixed seed, so that a scripted run repeats.
namespace platform::Random {

void Seed(std::int32_t seed);

/// Uniform in [0, 1).
float Value();

float Range(float min, float max);

/// Uniform in [min, max); `min` when that range is empty.
int Range(int min, int max);

Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace platform::Random
