#include "pelkolib/extensions/line_renderer_extensions.h"

#include <algorithm>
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

/// Past 2^24 steps a float can no longer tell one sample's distance from the next.
constexpr float maxStepsPerSegment = 0x1p24f;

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
  std::vector<Vector3> samples{At(path, 0)};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vector3& start = path[i - 1];
    const Vector3 segment = path[i] - start;
    const float length = Length(segment);
    if (length / stepLength > maxStepsPerSegment) {
      throw std::invalid_argument(
          fmt::format("segment {} of the line, {} long, holds more than 2^24 steps of {}", i, length, stepLength));
    }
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
  for (float t = stepLength; t < 1; t += stepLength) {
    samples.push_back(PelkoGame::Templates::Spline::BezierMath::GetPoint(bezierPath, 0, t));
  }
  samples.push_back(At(bezierPath, 3));
  lineRenderer.positions = std::move(samples);
}

}  // namespace PelkoLib
