#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

/// Angles are in degrees.
namespace PelkoLib::Math::PelMath {

/// The cone's apex lies `visionStartWidth` behind `pos`, so that it already has a width there. Nothing behind `pos`
/// and nothing on the cone's surface is inside.
bool IsInsideFieldOfVision(const platform::Vector3& pos, const platform::Vector3& forwardNormalized,
                           const platform::Vector3& targetPos, float visionHalfAngleDeg, float visionStartWidth);

/// The line's unit normal that points away from `sideP`; its left one when `sideP` is on the line.
platform::Vector2 GetNormal(const platform::Vector2& lineP1, const platform::Vector2& lineP2,
                            const platform::Vector2& sideP);

/// True when their triangle's area is below 0.00005.
bool AreCollinear(const platform::Vector2& p1, const platform::Vector2& p2, const platform::Vector2& p3);

/// Measured at `lineStart`, from 0 to 180.
float AngleBetweenLineAndPoint(const platform::Vector2& lineStart, const platform::Vector2& lineEnd,
                               const platform::Vector2& point);

/// Replaces each corner by an arc with a point every `smoothingStepAngle` or so; a corner that turns by less than two
/// such steps stays. Where an arc would take more than half a leg the radius shrinks, for all later corners too.
std::vector<platform::Vector2> SmoothLine(std::span<const platform::Vector2> points, float radius,
                                          float smoothingStepAngle, bool loop);

/// 1 for a draw below 0.5, otherwise -1.
float RandomSign();

/// Runs from `p1` at t = 0 to `p2` at t = 1; `p0` and `p3` shape its tangents there.
platform::Vector2 HermiteInterpolate(const platform::Vector2& p0, const platform::Vector2& p1,
                                     const platform::Vector2& p2, const platform::Vector2& p3, float t, float tension,
                                     float bias);

}  // namespace PelkoLib::Math::PelMath
