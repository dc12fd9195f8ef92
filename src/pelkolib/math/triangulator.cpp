#include "pelkolib/math/triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/polygon_math.h"
#include "platform/render/mesh.h"

namespace PelkoLib::Utils::Triangulator {

using namespace platform;

namespace {

/// Twice the signed area of the triangle a, b, c. In doubles the products of float differences come out exact or
/// nearly, so that a straight corner stays straight and a point on a side stays on it.
double Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// Whether `p` keeps the counter-clockwise triangle a, b, c from being cut off: it lies inside it or on a side. A
/// point where a corner stands does not, since a slit to a hole leaves each of its two ends in the outline twice.
bool StandsInTheWay(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
  if (p == a || p == b || p == c) return false;
  return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

/// The outline that is left, counter-clockwise, as a ring of the points' indices.
class Ring {
 public:
  Ring(std::span<const Vector2> points, std::vector<int> order) : points(points), order(std::move(order)) {
    const int n = Count(this->order);
    next.resize(n);
    previous.resize(n);
    for (int i = 0; i < n; ++i) {
      next[i] = (i + 1) % n;
      previous[i] = (i + n - 1) % n;
    }
  }

  const Vector2& Point(int node) const { return points[order[node]]; }
  int Index(int node) const { return order[node]; }
  int Next(int node) const { return next[node]; }
  int Previous(int node) const { return previous[node]; }

  bool IsConvex(int node) const { return Turn(Point(previous[node]), Point(node), Point(next[node])) > 0; }

  void Remove(int node) {
    next[previous[node]] = next[node];
    previous[next[node]] = previous[node];
  }

 private:
  std::span<const Vector2> points;
  std::vector<int> order;
  std::vector<int> next;
  std::vector<int> previous;
};

/// The corners that are not convex, in the cells of a grid over the polygon. Only such a corner can stand in the way
/// of an ear: an outline that reaches into an ear bends back at the vertex in it that lies furthest into it. Cutting
/// off an ear only ever makes a corner more convex, so a corner that turns convex drops out for good.
class ReflexCorners {
 public:
  explicit ReflexCorners(const Ring& ring, int n) : ring(ring), isReflex(n) {
    std::vector<int> reflex;
    for (int node = 0; node < n; ++node) {
      if (!ring.IsConvex(node)) reflex.push_back(node);
    }
    for (const int node : reflex) {
      const Vector2& point = ring.Point(node);
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(reflex.size()))));
    cellWidth = (double{high.x} - low.x) / side;
    cellHeight = (double{high.y} - low.y) / side;
    cells.resize(static_cast<std::size_t>(side) * side);
    for (const int node : reflex) {
      isReflex[node] = true;
      cells[Cell(Column(ring.Point(node).x), Row(ring.Point(node).y))].push_back(node);
    }
  }

  /// After a neighbour was cut off.
  void Update(int node) {
    if (isReflex[node] && ring.IsConvex(node)) isReflex[node] = false;
  }

  /// Whether a reflex corner other than the ear's own three stands in the way of the ear at `node`.
  bool Block(int node) const {
    const int u = ring.Previous(node);
    const int w = ring.Next(node);
    const Vector2& a = ring.Point(u);
    const Vector2& b = ring.Point(node);
    const Vector2& c = ring.Point(w);
    const Vector2 boxLow(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}));
    const Vector2 boxHigh(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}));
    if (boxHigh.x < low.x || boxHigh.y < low.y || boxLow.x > high.x || boxLow.y > high.y) return false;
    for (int row = Row(boxLow.y); row <= Row(boxHigh.y); ++row) {
      for (int column = Column(boxLow.x); column <= Column(boxHigh.x); ++column) {
        for (const int other : cells[Cell(column, row)]) {
          if (isReflex[other] && other != u && other != node && other != w &&
              StandsInTheWay(a, b, c, ring.Point(other))) {
            return true;
          }
        }
      }
    }
    return false;
  }

 private:
  int Column(float x) const { return Slot(x, low.x, cellWidth); }
  int Row(float y) const { return Slot(y, low.y, cellHeight); }
  std::size_t Cell(int column, int row) const { return static_cast<std::size_t>(row) * side + column; }

  /// Clamped, so that a box reaching past the grid still finds its edge cells; not-a-number falls in the first.
  int Slot(float value, float start, double cellExtent) const {
    const double slot = (double{value} - start) / cellExtent;
    if (!(slot > 0)) return 0;
    return slot < side - 1 ? static_cast<int>(slot) : side - 1;
  }

  const Ring& ring;
  std::vector<bool> isReflex;
  Vector2 low{std::numeric_limits<float>::max()};
  Vector2 high{std::numeric_limits<float>::lowest()};
  int side = 1;
  double cellWidth = 0;
  double cellHeight = 0;
  std::vector<std::vector<int>> cells;
};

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
  const int n = Count(points);
  if (n < 3) return {};
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  if (Math::PolygonMath::SignedArea(points) <= 0) std::ranges::reverse(order);
  Ring ring(points, std::move(order));
  ReflexCorners reflex(ring, n);

  // The ear at `v`, between `u` and `w`, is tried, and the next try starts after it: at `w` when it was cut off.
  std::vector<int> triangles;
  int nLeft = n;
  int nMisses = 0;
  for (int v = 0; nLeft > 2;) {
    if (nMisses == 2 * nLeft) return triangles;
    const int u = ring.Previous(v);
    const int w = ring.Next(v);
    if (ring.IsConvex(v) && !reflex.Block(v)) {
      triangles.insert(triangles.end(), {ring.Index(u), ring.Index(v), ring.Index(w)});
      ring.Remove(v);
      reflex.Update(u);
      reflex.Update(w);
      --nLeft;
      nMisses = 0;
      v = ring.Next(w);
    } else {
      ++nMisses;
      v = w;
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
