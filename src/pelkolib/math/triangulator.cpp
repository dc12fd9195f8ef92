#include "pelkolib/math/triangulator.h"

#include <algorithm>
#include <numeric>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/polygon_math.h"
#include "pelkolib/math/triangle_math.h"
#include "platform/render/mesh.h"

namespace PelkoLib::Utils::Triangulator {

using namespace platform;

namespace {

/// The point is first pushed a little away from the middle, so that a second copy of a corner, which a hole's slit
/// leaves in an outline, does not count.
bool InsideTriangle(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p) {
  const Vector2 pushed = p + Normalized(p - (p0 + p1 + p2) / 3.0f) * 0.0001f;
  return Pelko::PelkoLib::Math::TriangleMath::IsPointInsideTriangle2(p0, p1, p2, pushed);
}

/// Cutting through a vertex would pinch the rest of the outline in two, and later ears would reach outside it.
bool LiesBetween(const Vector2& from, const Vector2& to, const Vector2& p) {
  return Cross(from - p, to - p) == 0 && Dot(from - p, to - p) < 0;
}

/// Whether the corner u, v, w of the counter-clockwise outline `remaining` is an ear.
bool Snip(std::span<const Vector2> points, int u, int v, int w, std::span<const int> remaining) {
  const Vector2& a = points[remaining[u]];
  const Vector2& b = points[remaining[v]];
  const Vector2& c = points[remaining[w]];
  if (Cross(b - a, c - a) <= 0) return false;
  for (int i = 0; i < Count(remaining); ++i) {
    if (i == u || i == v || i == w) continue;
    const Vector2& p = points[remaining[i]];
    if (InsideTriangle(a, b, c, p) || LiesBetween(a, c, p)) return false;
  }
  return true;
}

/// One copy of the path at each depth.
std::vector<Vector3> Layers(std::span<const Vector2> path, std::initializer_list<float> depths) {
  std::vector<Vector3> vertices;
  for (const float z : depths) {
    for (const Vector2& point : path) vertices.emplace_back(point, z);
  }
  return vertices;
}

void Fill(Mesh& mesh, std::span<const Vector3> vertices, std::span<const int> triangles) {
  mesh.Clear();
  mesh.SetVertices(vertices);
  mesh.SetTriangles(triangles);
  mesh.RecalculateNormals();
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vector2> points) {
  std::vector<int> remaining(points.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  if (Math::PolygonMath::SignedArea(points) <= 0) std::ranges::reverse(remaining);

  std::vector<int> triangles;
  const auto wrap = [&](int idx) { return idx < Count(remaining) ? idx : 0; };
  int nMisses = 0;
  for (int v = Count(remaining) - 1; Count(remaining) > 2;) {
    if (nMisses == 2 * Count(remaining)) return triangles;
    const int u = wrap(v);
    v = wrap(u + 1);
    const int w = wrap(v + 1);
    if (Snip(points, u, v, w, remaining)) {
      triangles.insert(triangles.end(), {remaining[u], remaining[v], remaining[w]});
      remaining.erase(remaining.begin() + v);
      nMisses = 0;
    } else {
      ++nMisses;
    }
  }
  std::ranges::reverse(triangles);
  return triangles;
}

void CreateMesh(std::span<const Vector2> path, Mesh& mesh) { Fill(mesh, Layers(path, {0}), Triangulate(path)); }

void CreateMesh3D(std::span<const Vector2> path, Mesh& mesh, float depth) {
  // The walls have vertices of their own, so that the caps' rims stay sharp.
  const int n = Count(path);
  const int backCap = n;
  const int wallFront = 2 * n;
  const int wallBack = 3 * n;

  const std::vector<int> cap = Triangulate(path);
  std::vector<int> triangles = cap;
  for (int i = 0; i < Count(cap); i += 3) {
    triangles.insert(triangles.end(), {backCap + cap[i], backCap + cap[i + 2], backCap + cap[i + 1]});
  }
  for (int i = 0; i < n; ++i) {
    const int next = (i + 1) % n;
    triangles.insert(triangles.end(), {wallFront + i, wallBack + next, wallBack + i});
    triangles.insert(triangles.end(), {wallBack + next, wallFront + i, wallFront + next});
  }
  Fill(mesh, Layers(path, {0, depth, 0, depth}), triangles);
}

}  // namespace PelkoLib::Utils::Triangulator
