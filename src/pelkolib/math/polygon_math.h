#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

/// A polygon's last point joins its first. Of 3D points only x and y count, except in ResizePolygon.
namespace PelkoLib::Math::PolygonMath {

/// Positive for a counter-clockwise polygon.
float SignedArea(std::span<const platform::Vector2> points);
float SignedArea(std::span<const platform::Vector3> points);

/// True for a positive area: clockwise with y pointing down, so counter-clockwise with y up.
bool IsClockwise(std::span<const platform::Vector2> points);
bool IsClockwise(std::span<const platform::Vector3> points);

/// Moves each point by `offset` along its corner's bisector, away from both neighbours: outward at a convex corner,
/// inward at a reflex one, and not at all at a straight one.
void ResizePolygon(std::span<platform::Vector2> polygon, float offset);
void ResizePolygon(std::span<platform::Vector3> polygon, float offset);

/// By the even-odd rule. Left and bottom edges are inside, right and top ones are not.
bool IsInsidePolygon(std::span<const platform::Vector2> polygon, const platform::Vector2& point);
bool IsInsidePolygon(std::span<const platform::Vector3> polygon, const platform::Vector2& point);

/// One outline that runs round `polygon` and, over a slit `2 * edgeOffsetEpsilon` wide, round `hole`. The polygon
/// should be counter-clockwise and the hole clockwise and inside it. Throws when either is empty, or when no vertex of
/// the polygon is in sight of the hole, as for a hole outside it.
std::vector<platform::Vector2> Combine(std::span<const platform::Vector2> polygon,
                                       std::span<const platform::Vector2> hole, float edgeOffsetEpsilon);

/// Cuts the holes in from right to left, each slit clear of the holes still to come, and leaves `holes` sorted in that
/// order.
std::vector<platform::Vector2> CombineAll(std::span<const platform::Vector2> path,
                                          std::span<std::vector<platform::Vector2>> holes, float edgeOffsetEpsilon);

/// The vertex indices of each boundary loop of a mesh, in a direction that has nothing to do with its winding.
/// Throws when the last triangle is incomplete.
std::vector<std::vector<int>> MeshToPolygon(std::span<const platform::Vector3> vertices,
                                            std::span<const int> triangles);

/// The mean of the points; not a number when there are none.
platform::Vector3 Center(std::span<const platform::Vector2> polygon);

void Shift(std::span<platform::Vector2> polygon, platform::Vector2 offset);

}  // namespace PelkoLib::Math::PolygonMath
