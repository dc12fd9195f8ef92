#include "pelkolib/extensions/line_renderer_extensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/bezier_math.h"

namespace PelkoLib {

using namespace platform;

namespace {

/// A step that is lost in rounding would sample for ever, just as one of zero.
void RequireProgress(float stepLength) {
  if (!(1 + stepLength > 1)) throw std::invalid_argument("a line cannot be sampled with a step that does not advance");
}

/// How far apart floats lie just below `value`, which is at least 0: below 2^24 by 1, for instance.
float SpacingBelow(float value) { return value - std::nextafter(value, 0.0f); }

/// Distances along the segment and the coordinates of its samples are floats no larger than the greatest of its
/// length and its ends' coordinates, so a step finer than their spacing there would repeat samples. At a step that
/// is a power of two, from zero along an axis, that allows 2^24 steps.
void RequireDistinctSamples(std::span<const Vector3> path, float stepLength) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float length = Length(path[i] - path[i - 1]);
    float reach = length;
    for (const Vector3& end : {path[i - 1], path[i]}) {
      reach = std::max({reach, std::abs(end.x), std::abs(end.y), std::abs(end.z)});
    }
    if (!(stepLength >= SpacingBelow(reach))) {
      throw std::invalid_argument(fmt::format(
          "segment {} of the line, {} long, reaches {}, where floats lie {} apart: a step of {} would repeat samples",
          i, length, reach, SpacingBelow(reach), stepLength));
    }
  }
}

}  // namespace

void PelSetColor(LineRenderer& lineRenderer, const Color& color) { PelSetColor(lineRenderer, color, color); }

void PelSetColor(LineRenderer& lineRenderer, const Color& startColor, const Color& endColor) {
  lineRenderer.startColor = startColor;
  lineRenderer.endColor = endColor;
}

void PelSetPositions(LineRenderer& lineRenderer, std::span<const Vector3> positions) {
  std::copy_n(positions.begin(), std::min(positions.size(), lineRenderer.positions.size()),
              lineRenderer.positions.begin());
}

void PelSetPositionsFromPath(LineRenderer& lineRenderer, std::span<const Vector3> path, float stepLength) {
  RequireProgress(stepLength);
  RequireDistinctSamples(path, stepLength);
  std::vector<Vector3> samples{At(path, 0)};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vector3& start = path[i - 1];
    const Vector3 segment = path[i] - start;
    const float length = Length(segment);
    // Each sample is placed from its index: a distance summed step by step stops growing once a step is lost in it.
    for (int k = 1;; ++k) {
      const float distance = static_cast<float>(k) * stepLength;
      if (!(distance < length)) break;
      samples.push_back(start + segment / length * distance);
    }
    samples.push_back(path[i]);
  }
  lineRenderer.positions = std::move(samples);
}

void PelSetPositionsFromBezier(LineRenderer& lineRenderer, std::span<const Vector3> bezierPath, float stepLength) {
  RequireProgress(stepLength);
  std::vector<Vector3> samples{At(bezierPath, 0)};
  // From the index, as along a path: a sum of steps drifts, and with 0.01 it would add a point just before the end.
  for (int k = 1;; ++k) {
    const float t = static_cast<float>(k) * stepLength;
    if (!(t < 1)) break;
    samples.push_back(PelkoGame::Templates::Spline::BezierMath::GetPoint(bezierPath, 0, t));
  }
  samples.push_back(At(bezierPath, 3));
  lineRenderer.positions = std::move(samples);
}

}  // namespace PelkoLib
