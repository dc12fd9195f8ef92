#include "pelkolib/extensions/line_renderer_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/bezier_math.h"
#include "pelkolib/math/path_math.h"

namespace PelkoLib {

using namespace platform;

namespace {

/// A step that is lost in rounding would sample for ever, just as one of zero.
void RequireProgress(float stepLength) {
  if (!(1 + stepLength > 1)) throw std::invalid_argument("a line cannot be sampled with a step that does not advance");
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
  std::vector<Vector3> samples{At(path, 0)};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const std::span<const Vector3> segment = path.subspan(i - 1, 2);
    Math::PathWalker walker = Math::PathMath::GetStartWalker(segment);
    for (bool arrived = false; !arrived; samples.push_back(walker.currentPosition)) {
      arrived = Math::PathMath::Walk(segment, walker, stepLength);
    }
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
