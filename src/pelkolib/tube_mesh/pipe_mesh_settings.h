#pragma once

#include <vector>

#include "platform/fwd.h"

namespace Pelko::LineRenderer3D {

/// Bulges along a tube. Places and reaches are fractions of the path's length.
struct WidthCurve {
  static void Describe(platform::TypeBuilder<WidthCurve>& type);

  /// `points` starts with room for this many, so that bulges can come and go during play without allocating.
  static constexpr int reservedPoints = 8;

  WidthCurve() { points.reserve(reservedPoints); }

  /// The extra radius at `t`. Only the nearest bulge counts.
  float Evaluate(float t) const;

  std::vector<float> points;  ///< The bulges' centres.
  float swellLenght = 0;      ///< The reach on each side of a centre.
  float swellAmount = 0;      ///< The extra radius at a centre.
};

/// A tube is a row of loops: rings of vertices around the path.
struct PipeMeshSettings {
  static void Describe(platform::TypeBuilder<PipeMeshSettings>& type);

  /// Throws std::invalid_argument for a count below its limit.
  void Validate() const;

  float radius = 0.25f;
  WidthCurve widthCurve;     ///< Shows only on a smooth-shaded tube whose `nCornerLoops` is not 1.
  int vertexPerLoop = 10;    ///< At least 2. The last repeats the first, for the texture's seam.
  int nCornerLoops = 1;      ///< At each inner point of the path; at least 0.
  float lengthToUV = 0.01f;  ///< Texture v for each unit of length.
  float angleOffset = 0;     ///< Turns a flat-shaded tube about its path, in degrees.
};

}  // namespace Pelko::LineRenderer3D
