#pragma once

#include <span>

/// Equal limits divide by zero, and the result is then not finite.
namespace Pelko::PelkoLib::Math::FloatMath {

/// These three do not clamp.
float Remap(float normalizedValue, float newMin, float newMax);
float Remap(float value, float min, float max, float newMin, float newMax);
float Normalize(float value, float min, float max);

/// Zero is a sign of its own.
bool AreSignsSame(float a, float b);

/// -1 for a draw below 0.5, otherwise 1.
float RandomSign();

/// A straight ramp from 0 at `min` to 1 at `max`, level beyond them.
float SmoothStep(float value, float min, float max);

/// 0 below `min`, otherwise 1.
float Step(float value, float min);

/// Wraps into [min, max).
float Repeat(float value, float min, float max);

/// Not a number for an empty list.
float Mean(std::span<const float> values);

/// The fraction of the way to a target to go in one frame, so that the approach does not depend on the frame rate.
float LerpT(float deltaTime, float sharpness = 10);

/// `input / previousMax`, clamped to [0, 1].
float Remap01(float input, float previousMax);

}  // namespace Pelko::PelkoLib::Math::FloatMath
