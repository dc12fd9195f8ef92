#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace platform {
class Mesh;
}

namespace PelkoLib::Utils::Triangulator {

/// Three indices for each clockwise triangle of a simple polygon of either winding, in which two vertices may stand at
/// one place, as a slit of no width to a hole leaves them, or as a polygon that touches itself at a vertex has them.
/// A point given again right after itself, or last as the first, counts once: each such repeat gives one triangle
/// fewer. A spike or crack of no width, out along one edge and back, gives none: two fewer. For a polygon that it
/// cannot finish, such as one that crosses itself, it gives the triangles found so far, counter-clockwise.
std::vector<int> Triangulate(std::span<const platform::Vector2> points);

/// Replaces the mesh by the polygon at z = 0, facing -z.
void CreateMesh(std::span<const platform::Vector2> path, platform::Mesh& mesh);

/// Replaces the mesh by the polygon extruded from z = 0 to `depth`. The walls face outward for a counter-clockwise
/// path and inward for a clockwise one.
void CreateMesh3D(std::span<const platform::Vector2> path, platform::Mesh& mesh, float depth);

}  // namespace PelkoLib::Utils::Triangulator
