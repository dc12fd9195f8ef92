/*
 * Builds a bevelled slab and a turned profile as rings of vertices, each joined to the one before
 * by quads. OnValidate gathers the rings in a local MeshBuilder and moves them into the mesh last,
 * so a rejected field leaves the earlier geometry alone. The joining relies on every ring of a
 * mesh having the same number of vertices in the same order.
 */
#include "platform/render/shaped_meshes.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/render/mesh_builder.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

constexpr int mostSegments = 256;

void CheckSegments(const char* field, int value, int least) {
  if (value < least || value > mostSegments) {
    throw std::invalid_argument(fmt::format("{} must be from {} to {}", field, least, mostSegments));
  }
}

/// The unit vector `step` steps of `steps` along a quarter circle from +x to +y; exact at both ends.
Vector2 AlongQuarter(int step, int steps) {
  const float angle = pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
  // The cosine of a rounded pi / 2 is not quite zero, so the last step is given outright.
  return step == steps ? Vector2(0, 1) : Vector2(std::cos(angle), std::sin(angle));
}

/// One loop around a slab, clockwise from the top, `inset` inside its outline. `tilt` holds the outward and the
/// frontward part of the normal.
void AddRing(MeshBuilder& builder, const Vector2& size, float radius, int segments, float inset, float z,
             const Vector2& tilt) {
  // The corner arcs shrink about a fixed centre until the inset passes the radius; then they
  // collapse to points that move inward, still with the same vertex count. For a 4 by 2 slab with
  // radius 0.5, an inset of 0.2 gives centre (1.5, 0.5) and arc 0.3, which reaches x = 1.8.
  const Vector2 centre = size / 2.0f - std::max(radius, inset);
  for (const Vector2& side : {Vector2(1, 1), {1, -1}, {-1, -1}, {-1, 1}}) {
    for (int i = 0; i <= segments; ++i) {
      // Mirroring a quarter in one axis reverses its direction, so two of the four are walked
      // backwards to keep the loop clockwise.
      const Vector2 outward = side * AlongQuarter(side.x == side.y ? segments - i : i, segments);
      const Vector2 point = side * centre + outward * std::max(radius - inset, 0.0f);
      builder.vertices.emplace_back(point, z);
      builder.normals.emplace_back(outward * tilt.x, -tilt.y);
      builder.uvs.push_back(point / size + 0.5f);
    }
  }
}

}  // namespace

void SlabMesh::Describe(TypeBuilder<SlabMesh>& type) {
  type.Field("size", &SlabMesh::size)
      .Field("depth", &SlabMesh::depth)
      .Field("radius", &SlabMesh::radius)
      .Field("bevel", &SlabMesh::bevel)
      .Field("cornerSegments", &SlabMesh::cornerSegments)
      .Field("bevelSegments", &SlabMesh::bevelSegments);
}

void SlabMesh::OnValidate() {
  // Written as a negated test so that NaN is refused too.
  if (!(size.x > 0 && size.y > 0)) throw std::invalid_argument("size must be positive");
  if (!(depth >= 0 && radius >= 0 && bevel >= 0)) {
    throw std::invalid_argument("depth, radius and bevel must not be negative");
  }
  CheckSegments("cornerSegments", cornerSegments, 1);
  CheckSegments("bevelSegments", bevelSegments, 1);

  const float halfSide = std::min(size.x, size.y) / 2;
  const float edge = std::min({bevel, depth, halfSide});
  const float front = -depth / 2;
  const int ringSize = 4 * (cornerSegments + 1);

  MeshBuilder builder;
  const auto addRing = [&](float inset, float z, const Vector2& tilt) {
    const int ring = builder.VertexCount();
    AddRing(builder, size, std::min(radius, halfSide), cornerSegments, inset, z, tilt);
    // The first ring has nothing to join. The remainder closes the loop from the last vertex to
    // the first.
    for (int i = 0; ring > 0 && i < ringSize; ++i) {
      const int next = (i + 1) % ringSize;
      builder.Quad(ring - ringSize + i, ring - ringSize + next, ring + next, ring + i);
    }
  };

  // From the back to the front. Without a bevel the last two rings coincide, which makes the edge sharp.
  if (depth > edge) addRing(0, -front, {1, 0});
  const int steps = edge > 0 ? bevelSegments : 1;
  // A flat plate skips to the last step and gets one ring that faces the front. With depth 0.4 and
  // bevel 0.1, the steps run from z = -0.1 at no inset to z = -0.2 at inset 0.1.
  for (int i = depth > 0 ? 0 : steps; i <= steps; ++i) {
    const Vector2 tilt = AlongQuarter(i, steps);
    addRing(edge * (1 - tilt.x), front + edge * (1 - tilt.y), tilt);
  }

  // The face is a zigzag, not a fan, whose long slivers would each cross many of the rasteriser's tiles.
  for (int low = builder.VertexCount() - ringSize, high = builder.VertexCount() - 1; low + 1 < high; ++low, --high) {
    // The two ends of the front ring close in on each other. A ring of 24 gives 11 quads, from (0,
    // 1, 22, 23) to (10, 11, 12, 13), counted within the ring.
    builder.Quad(low, low + 1, high - 1, high);
  }
  builder.MoveInto(*this);
}

void LatheMesh::Describe(TypeBuilder<LatheMesh>& type) {
  type.Field("profile", &LatheMesh::profile).Field("segments", &LatheMesh::segments);
}

void LatheMesh::OnValidate() {
  if (profile.size() < 2) throw std::invalid_argument("profile needs at least two points");
  CheckSegments("segments", segments, 3);

  MeshBuilder builder;
  const std::size_t last = profile.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vector2 point = profile[i];
    if (!(point.x >= 0)) throw std::invalid_argument("a radius in profile must not be negative");
    // Sums the directions of the segments before and after the point. At either end, or beside a
    // repeated point, one difference is zero and must normalize to zero, which leaves the other
    // segment to decide the normal.
    const Vector2 along =
        Normalized(point - profile[i > 0 ? i - 1 : 0]) + Normalized(profile[std::min(i + 1, last)] - point);
    // A segment that goes straight up, (0, 1), gives the outward normal (1, 0). On the axis the
    // radial part is dropped, so the vertices that meet there share one normal.
    const Vector2 normal = Normalized(Vector2(point.x > 0 ? along.y : 0, -along.x));

    const int ring = builder.VertexCount();
    const int below = ring - segments - 1;
    for (int j = 0; j <= segments; ++j) {
      // The last column repeats the first one's position exactly but has its own vertices, so that
      // u can run from 0 to 1 without a jump back.
      const float angle = 2 * pi * static_cast<float>(j % segments) / static_cast<float>(segments);
      const Vector3 outward(std::cos(angle), 0, std::sin(angle));
      builder.vertices.push_back(outward * point.x + Axis::up * point.y);
      builder.normals.push_back(outward * normal.x + Axis::up * normal.y);
      builder.uvs.push_back(Vector2(j, i) / Vector2(segments, last));
      if (i > 0 && j > 0) builder.Quad(below + j - 1, ring + j - 1, ring + j, below + j);
    }
  }
  builder.MoveInto(*this);
}

}  // namespace platform
