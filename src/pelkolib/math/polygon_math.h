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

/// One outline that runs round `polygon` and, over a slit `2 * edgeOffsetEpsilon` wide, round `hole`; the same as
/// CombineAll with the one hole.
std::vector<platform::Vector2> Combine(std::span<const platform::Vector2> polygon,
                                       std::span<const platform::Vector2> hole, float edgeOffsetEpsilon);

/// One outline that runs round `path` and, over slits `2 * edgeOffsetEpsilon` wide, round every hole. The path should
/// be counter-clockwise and the holes clockwise, inside it and apart from each other. A point given again right after
/// itself, or last as the first, is taken once, and so the outline holds it. Each slit takes the shortest way between
/// the groups of rings that it joins, from a vertex to a vertex or to a new point on an edge; at width 0 that point is
/// given twice and lies on the edge or on the figure's side of it within a float step, and the outline touches itself
/// along its slits. A slit of some width leaves a simple outline whose points stand at most `edgeOffsetEpsilon` outside
/// the figure. `edgeOffsetEpsilon` is either 0 or from two float steps at the largest coordinate of the figure up to a
/// quarter of its smallest gap: the least distance from a vertex to an edge that does not end at it, or between the
/// ends of an edge. Throws std::invalid_argument for an `edgeOffsetEpsilon` outside that range, naming the bound it
/// passes; for rings that come within two float steps of each other; for a point that is not finite; and where a slit
/// would leave its ring outward, as for a hole outside the outline, inside another or counter-clockwise. Throws
/// std::out_of_range for an empty path or hole, and std::logic_error rather than give a point of the outline that is
/// not finite. Leaves `holes` sorted by their rightmost x, from right to left.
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
