#pragma once

#include <span>

#include "platform/math/vector.h"

/// Cubic curves, from the first control point at t = 0 to the fourth at t = 1. The functions that take a list use its
/// four entries from the start index on, and throw when it has no such four.
namespace PelkoGame::Templates::Spline::BezierMath {

namespace detail {
inline constexpr int MaxIterationNumber = 32;
inline constexpr float DefaultTargetError = 0.001f;
}  // namespace detail

/// These three clamp `t` to [0, 1].
platform::Vector3 GetPoint(const platform::Vector3& p0, const platform::Vector3& p1, const platform::Vector3& p2,
                           const platform::Vector3& p3, float t);
platform::Vector3 GetPoint(std::span<const platform::Vector3> points, int startPointIdx, float t);
platform::Vector3 GetFirstDerivative(const platform::Vector3& p0, const platform::Vector3& p1,
                                     const platform::Vector3& p2, const platform::Vector3& p3, float t);

/// The arc length, by Simpson's rule over 20 intervals; negative when `tEnd` lies before `tStart`.
float GetLengthSimpsons(std::span<const platform::Vector3> points, int startIdx, float tStart, float tEnd);

/// Newton's method, started from `distance / totalLength` and stopped once a step is shorter than `error`. The result
/// is not clamped, and is not finite when the search meets a place where the curve stands still.
float GetTValueAtDistance(std::span<const platform::Vector3> points, int startIdx, float distance, float totalLength,
                          int nMaxIterations = detail::MaxIterationNumber, float error = detail::DefaultTargetError);
platform::Vector3 GetPositionAtDistance(std::span<const platform::Vector3> points, int startIdx, float distance,
                                        float totalLength, int maxIterations = detail::MaxIterationNumber,
                                        float error = detail::DefaultTargetError);

/// Cuts the curve of the first four points at t = 0.5, and writes each half to the first four entries of its buffer.
/// A buffer may be `points` itself.
void Split(std::span<const platform::Vector3> points, std::span<platform::Vector3> leftResultBuffer,
           std::span<platform::Vector3> rightResultBuffer);

}  // namespace PelkoGame::Templates::Spline::BezierMath
