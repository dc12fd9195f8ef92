/*
 * Evaluates, measures and halves cubic Bezier curves, each given by four control points in a row.
 * Arc length has no simple formula here, so it is summed numerically from the curve's speed.
 * Finding the point at a distance runs that sum inside a Newton search for the parameter, then
 * evaluates the curve there.
 */
#include "pelkolib/math/bezier_math.h"

#include <array>

#include "pelkolib/core/checked.h"

namespace PelkoGame::Templates::Spline::BezierMath {

using namespace platform;
using PelkoLib::At;

namespace {

constexpr int nControlPoints = 4;

std::array<Vector3, nControlPoints> ControlPoints(std::span<const Vector3> points, int startIdx) {
  return {At(points, startIdx), At(points, startIdx + 1), At(points, startIdx + 2), At(points, startIdx + 3)};
}

/// Unlike GetFirstDerivative this goes on beyond the curve's ends, where a search may stray.
Vector3 DeCasteljausAlgorithmDerivative(std::span<const Vector3> points, int startIdx, float t) {
  const auto [p0, p1, p2, p3] = ControlPoints(points, startIdx);
  // The derivative in powers of t: at t = 0 only the last term is left, 3 * (p1 - p0).
  return (p0 - 2.0f * p1 + p2) * (6 * t) + (p0 - 3.0f * (p1 - p2) - p3) * (-3 * t * t) - (p0 - p1) * 3.0f;
}

float GetArcLengthIntegrand(std::span<const Vector3> points, int startIdx, float t) {
  return Length(DeCasteljausAlgorithmDerivative(points, startIdx, t));
}

}  // namespace

Vector3 GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  // The four weights add up to 1 for any t; at 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 GetPoint(std::span<const Vector3> points, int startPointIdx, float t) {
  const auto [p0, p1, p2, p3] = ControlPoints(points, startPointIdx);
  return GetPoint(p0, p1, p2, p3, t);
}

Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

float GetLengthSimpsons(std::span<const Vector3> points, int startIdx, float tStart, float tEnd) {
  // Simpson's rule needs an even number of intervals.
  constexpr int nIntervals = 20;
  // Negative when tEnd lies before tStart, which makes the length negative too. The search below
  // relies on that when its t falls under 0.
  const float step = (tEnd - tStart) / nIntervals;
  const auto speed = [&](float t) { return GetArcLengthIntegrand(points, startIdx, t); };
  const auto everyOtherFrom = [&](int first) {
    float sum = 0;
    for (int i = first; i < nIntervals; i += 2) sum += speed(tStart + static_cast<float>(i) * step);
    return sum;
  };
  // Inner points weigh 4 and 2 in turn, the ends 1. At a constant speed v from 0 to 1 the weights
  // sum to 60, and 0.05 / 3 * 60 * v gives v.
  return step / 3 * (speed(tStart) + speed(tEnd) + 4 * everyOtherFrom(1) + 2 * everyOtherFrom(2));
}

float GetTValueAtDistance(std::span<const Vector3> points, int startIdx, float distance, float totalLength,
                          int nMaxIterations, float error) {
  // The first guess takes the speed as constant: distance 4 of 10 starts at 0.4. The total length
  // has no further part in the search.
  float t = distance / totalLength;
  for (int i = 0; i < nMaxIterations; ++i) {
    const float excess = GetLengthSimpsons(points, startIdx, 0, t) - distance;
    // Newton's step: the length's rate of change at t is the speed there, so dividing the excess
    // by it tells how far t is off.
    const float next = t - excess / GetArcLengthIntegrand(points, startIdx, t);
    if (std::abs(next - t) < error) break;
    t = next;
  }
  return t;
}

Vector3 GetPositionAtDistance(std::span<const Vector3> points, int startIdx, float distance, float totalLength,
                              int maxIterations, float error) {
  // GetPoint clamps, so a t that the search leaves just outside 0 to 1 still gives an end of the
  // curve.
  return GetPoint(points, startIdx, GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error));
}

void Split(std::span<const Vector3> points, std::span<Vector3> leftResultBuffer, std::span<Vector3> rightResultBuffer) {
  // Each round of midpoints is one shorter than the last. The rounds' first points make the left half; their last
  // points, which later rounds leave alone, make the right.
  std::array right = ControlPoints(points, 0);
  std::array left = right;
  // On one axis, 0, 0, 8, 8 turns into 0, 4, 8, 8, then 2, 6, 8, 8, then 4, 6, 8, 8. The left half
  // is 0, 0, 2, 4, and both halves share the 4.
  for (int round = 1; round < nControlPoints; ++round) {
    for (int i = 0; i < nControlPoints - round; ++i) right[i] = Lerp(right[i], right[i + 1], 0.5f);
    left[round] = right[0];
  }
  // Written only now, from local copies, so a result buffer may be the same memory as `points`.
  for (int i = 0; i < nControlPoints; ++i) {
    At(leftResultBuffer, i) = left[i];
    At(rightResultBuffer, i) = right[i];
  }
}

}  // namespace PelkoGame::Templates::Spline::BezierMath
