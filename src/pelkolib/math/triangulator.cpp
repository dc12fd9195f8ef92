#include "pelkolib/math/triangulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "pelkolib/core/checked.h"
#include "platform/render/mesh.h"

namespace PelkoLib::Utils::Triangulator {

using namespace platform;

namespace {

/// Twice the signed area of the triangle a, b, c. In doubles the products of float differences come out exact or
/// nearly, so that a straight corner stays straight and a point on a side stays on it.
double Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// Whether `p` lies inside the counter-clockwise triangle a, b, c or on a side.
bool WithinTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
  return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

/// Twice the signed area, as a fan of triangles from the first point. A float sum of the products of coordinates loses
/// its sign to cancellation far from the origin: near 1e5 a square of area 100 sums to -1024.
double TwiceArea(std::span<const Vector2> points) {
  double sum = 0;
  for (std::size_t i = 2; i < points.size(); ++i) sum += Turn(points[0], points[i - 1], points[i]);
  return sum;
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
    held.assign(n, true);
  }

  const Vector2& Point(int node) const { return points[order[node]]; }
  int Index(int node) const { return order[node]; }
  int Next(int node) const { return next[node]; }
  int Previous(int node) const { return previous[node]; }

  bool IsConvex(int node) const { return Turn(Point(previous[node]), Point(node), Point(next[node])) > 0; }

  /// Whether the node `other`, which stands where a corner of the ear at `node` does, keeps the ear from being cut
  /// off: an edge of it enters the ear's angle at that corner, so that the ear would cover that part of the ring; or,
  /// at the ear's tip, it turns the same corner the other way, as a bent path of no width does that the ring walks out
  /// and back between two parts of the figure once the ears on both sides of it are cut. It does not otherwise, as a
  /// slit of no width to a hole leaves each of its ends twice.
  bool BlocksAtACorner(int node, int other) const {
    const std::array<int, 3> corners{previous[node], node, next[node]};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vector2& corner = Point(corners[i]);
      if (corner != Point(other)) continue;
      // The ear's angle at the corner runs counter-clockwise from `from` to `to`.
      const Vector2& from = Point(corners[(i + 1) % 3]);
      const Vector2& to = Point(corners[(i + 2) % 3]);
      if (corners[i] == node && Point(previous[other]) == from && Point(next[other]) == to) return true;
      for (const int end : {next[other], previous[other]}) {
        if (Turn(corner, from, Point(end)) > 0 && Turn(corner, Point(end), to) > 0) return true;
      }
    }
    return false;
  }

  bool Holds(int node) const { return held[node]; }

  void Remove(int node) {
    held[node] = false;
    next[previous[node]] = next[node];
    previous[next[node]] = previous[node];
  }

 private:
  std::span<const Vector2> points;
  std::vector<int> order;
  std::vector<int> next;
  std::vector<int> previous;
  std::vector<bool> held;
};

/// The corners that are not convex, in the cells of a grid over the polygon. Only such a corner can stand in the way
/// of an ear: an outline that reaches into an ear bends back at the vertex in it that lies furthest into it. A corner
/// that turns convex drops out, and one that turns reflex comes in.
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

  /// After a neighbour was taken out. Cutting off an ear only ever makes a corner more convex, but taking out a spike
  /// joins the corners on either side of it into one.
  void Update(int node) {
    const bool reflex = !ring.IsConvex(node);
    if (reflex && !isReflex[node]) cells[Cell(Column(ring.Point(node).x), Row(ring.Point(node).y))].push_back(node);
    isReflex[node] = reflex;
  }

  /// A node taken out with a spike, which no ear may then find in its way: the tip of a crack of no width stood inside
  /// the figure, where it would block every ear across the crack once the crack is gone.
  void Drop(int node) { isReflex[node] = false; }

  /// Whether a reflex corner other than the ear's own three stands in the way of the ear at `node`. Row by row, only
  /// the cells that the triangle reaches are searched: for a long thin one, far fewer than those of its box.
  bool Block(int node) {
    const int u = ring.Previous(node);
    const int w = ring.Next(node);
    const std::array<Vector2, 3> corners{ring.Point(u), ring.Point(node), ring.Point(w)};
    const auto [a, b, c] = corners;
    const double bottom = std::min({a.y, b.y, c.y});
    const double top = std::max({a.y, b.y, c.y});
    const Sides sides(corners);
    const int lastRow = Row(top);
    for (int row = Row(bottom); row <= lastRow; ++row) {
      // A little wider than the row, whose edges and whose points' rows are rounded apart.
      const double rowBottom = row == 0 ? bottom : std::max(bottom, low.y + row * cellHeight);
      const double rowTop = row == side - 1 ? top : std::min(top, low.y + (row + 1) * cellHeight);
      const double yMargin = 1e-9 * (std::abs(rowBottom) + std::abs(rowTop) + cellHeight);
      const auto [left, right] = sides.SpanBetween(rowBottom - yMargin, rowTop + yMargin);
      if (!(left <= right)) continue;
      const double xMargin = 1e-9 * (std::abs(left) + std::abs(right) + cellWidth);
      const int lastColumn = Column(right + xMargin);
      for (int column = Column(left - xMargin); column <= lastColumn; ++column) {
        std::vector<int>& cell = cells[Cell(column, row)];
        for (std::size_t i = 0; i < cell.size();) {
          const int other = cell[i];
          if (!isReflex[other]) {
            cell[i] = cell.back();
            cell.pop_back();
            continue;
          }
          if (other != u && other != node && other != w) {
            // Another node where a corner stands, as where the ring touches itself, blocks only by how its edges
            // run; a corner that is not reflex never does.
            const Vector2& p = ring.Point(other);
            if (p == a || p == b || p == c ? ring.BlocksAtACorner(node, other) : WithinTriangle(a, b, c, p)) {
              return true;
            }
          }
          ++i;
        }
      }
    }
    return false;
  }

 private:
  int Column(double x) const { return Slot(x, low.x, cellWidth); }
  int Row(double y) const { return Slot(y, low.y, cellHeight); }
  std::size_t Cell(int column, int row) const { return static_cast<std::size_t>(row) * side + column; }

  /// Clamped, so that a triangle reaching past the grid still finds its edge cells; not-a-number falls in the first.
  int Slot(double value, float start, double cellExtent) const {
    const double slot = (value - start) / cellExtent;
    if (!(slot > 0)) return 0;
    return slot < side - 1 ? static_cast<int>(slot) : side - 1;
  }

  /// The triangle's sides, each as its lower and upper end and how far x moves for each step up, worked out once for
  /// all the rows that the triangle crosses.
  class Sides {
   public:
    explicit Sides(const std::array<Vector2, 3>& corners) {
      for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector2 from = corners[i];
        Vector2 to = corners[(i + 1) % corners.size()];
        if (to.y < from.y) std::swap(from, to);
        const double rise = double{to.y} - from.y;
        sides[i] = {from.x, from.y, to.x, to.y, rise != 0 ? (double{to.x} - from.x) / rise : 0};
      }
    }

    /// The least and the greatest x of the triangle's part between the heights `bottom` and `top`, or a least above
    /// the greatest where it has no such part.
    std::pair<double, double> SpanBetween(double bottom, double top) const {
      double left = std::numeric_limits<double>::infinity();
      double right = -left;
      for (const Side& edge : sides) {
        if (edge.lowY > top || edge.highY < bottom) continue;
        if (edge.lowY == edge.highY) {
          left = std::min({left, edge.lowX, edge.highX});
          right = std::max({right, edge.lowX, edge.highX});
          continue;
        }
        for (const double y : {std::max(bottom, edge.lowY), std::min(top, edge.highY)}) {
          const double x = y == edge.highY ? edge.highX : edge.lowX + (y - edge.lowY) * edge.slope;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      return {left, right};
    }

   private:
    struct Side {
      double lowX;
      double lowY;
      double highX;
      double highY;
      double slope;
    };
    std::array<Side, 3> sides{};
  };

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
  if (TwiceArea(points) <= 0) std::ranges::reverse(order);
  Ring ring(points, std::move(order));
  ReflexCorners reflex(ring, n);

  // A spike of no width, out and back along one edge, holds no area and goes before any ear is tried near it, so that
  // no ear takes its tip as a corner, whose edges run to one place. A point given again right after itself leaves one
  // once the ears beside it are cut; a ring that touches itself, once the ears on either side of a touching point are;
  // and what is left of a ring once it holds no area goes entirely so.
  int nLeft = n;
  int v = 0;
  std::vector<int> tips;
  const auto mark = [&](int node) {
    if (ring.Point(ring.Previous(node)) == ring.Point(ring.Next(node))) tips.push_back(node);
  };
  for (int node = 0; node < n; ++node) mark(node);
  const auto settle = [&] {
    bool changed = false;
    while (!tips.empty() && nLeft > 2) {
      const int tip = tips.back();
      tips.pop_back();
      if (!ring.Holds(tip) || ring.Point(ring.Previous(tip)) != ring.Point(ring.Next(tip))) continue;
      const int before = ring.Previous(tip);
      const int back = ring.Next(tip);
      const int beyond = ring.Next(back);
      if (v == tip || v == back) v = beyond;
      ring.Remove(tip);
      ring.Remove(back);
      nLeft -= 2;
      reflex.Drop(tip);
      reflex.Drop(back);
      reflex.Update(before);
      reflex.Update(beyond);
      mark(before);
      mark(beyond);
      changed = true;
    }
    return changed;
  };

  // The ear at `v`, between `u` and `w`, is tried, and the next try starts after it: at `w` when it was cut off.
  std::vector<int> triangles;
  int nMisses = 0;
  while (true) {
    if (settle()) nMisses = 0;
    if (nLeft <= 2) break;
    if (nMisses == 2 * nLeft) return triangles;
    const int u = ring.Previous(v);
    const int w = ring.Next(v);
    if (ring.IsConvex(v) && !reflex.Block(v)) {
      triangles.insert(triangles.end(), {ring.Index(u), ring.Index(v), ring.Index(w)});
      ring.Remove(v);
      reflex.Update(u);
      reflex.Update(w);
      mark(u);
      mark(w);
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
