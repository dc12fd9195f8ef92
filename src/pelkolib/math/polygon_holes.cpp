#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/idx_math.h"
#include "pelkolib/math/line_math.h"
#include "pelkolib/math/polygon_math.h"
#include "pelkolib/math/triangle_math.h"
#include "pelkolib/math/vector_math.h"

namespace PelkoLib::Math::PolygonMath {

using namespace platform;
using namespace Pelko::PelkoLib::Math;

namespace {

using Polygon = std::span<const Vector2>;

constexpr float largestFloat = std::numeric_limits<float>::max();

const Vector2& Vertex(Polygon polygon, int idx) { return polygon[IdxMath::RepeatIdx(idx, Count(polygon))]; }

/// The first of equals.
int RightmostIdx(Polygon polygon) {
  return static_cast<int>(std::ranges::max_element(polygon, {}, [](const Vector2& v) { return v.x; }) -
                          polygon.begin());
}

float RightmostX(Polygon polygon) { return At(polygon, RightmostIdx(polygon)).x; }

/// Twice the signed area of the triangle a, b, c. In doubles the products of float differences come out exact or
/// nearly, so that a point on a line tests as on it.
double Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// Corners are told by the signs of cross products, not by angles: in floats the arc cosine calls a corner of 359.99
// degrees, the tip of a thin crack, one of 0.

/// For a counter-clockwise polygon.
bool IsReflex(Polygon polygon, int idx) {
  return Turn(polygon[idx], Vertex(polygon, idx - 1), Vertex(polygon, idx + 1)) > 0;
}

/// Whether the way from vertex `idx` to `point` starts into the polygon, along either edge included.
bool OpensToward(Polygon polygon, int idx, const Vector2& point) {
  const Vector2& corner = polygon[idx];
  const Vector2& previous = Vertex(polygon, idx - 1);
  const Vector2& next = Vertex(polygon, idx + 1);
  if (IsReflex(polygon, idx)) return Turn(corner, next, point) >= 0 || Turn(corner, point, previous) >= 0;
  return Turn(corner, previous, point) <= 0 && Turn(corner, point, next) <= 0;
}

/// Whether `p`, known to lie on the line through a and b, lies on the segment between them, ends included.
bool WithinSpan(const Vector2& a, const Vector2& b, const Vector2& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

double DotFrom(const Vector2& origin, const Vector2& a, const Vector2& b) {
  return (double{a.x} - origin.x) * (double{b.x} - origin.x) + (double{a.y} - origin.y) * (double{b.y} - origin.y);
}

/// Whether the segments ab and cd have a point in common, ends included.
bool Touch(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  const double cdA = Turn(c, d, a);
  const double cdB = Turn(c, d, b);
  const double abC = Turn(a, b, c);
  const double abD = Turn(a, b, d);
  if (((cdA > 0 && cdB < 0) || (cdA < 0 && cdB > 0)) && ((abC > 0 && abD < 0) || (abC < 0 && abD > 0))) return true;
  return (cdA == 0 && WithinSpan(c, d, a)) || (cdB == 0 && WithinSpan(c, d, b)) || (abC == 0 && WithinSpan(a, b, c)) ||
         (abD == 0 && WithinSpan(a, b, d));
}

/// Whether the segments ab and cd meet anywhere but at an end of both: where neighbouring edges of an outline join,
/// or where the two copies of a vertex that a slit of no width leaves stand.
bool Meet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  if (a == c || a == d || b == c || b == d) {
    // Out of one point, two segments meet again only when they run the same way.
    const Vector2& shared = a == c || a == d ? a : b;
    const Vector2& end = shared == a ? b : a;
    const Vector2& otherEnd = shared == c ? d : c;
    return Turn(shared, end, otherEnd) == 0 && DotFrom(shared, end, otherEnd) > 0;
  }
  return Touch(a, b, c, d);
}

/// The offset that pushes the outgoing side of a slit from `outer` to `inner` to one side and the returning one to the
/// other.
Vector2 Aside(const Vector2& outer, const Vector2& inner, float edgeOffsetEpsilon) {
  return VectorMath::Rotate90(Normalized(inner - outer)) * edgeOffsetEpsilon;
}

struct Slit {
  Polygon polygon;
  Polygon hole;
  int holeIdx;
  float edgeOffsetEpsilon;
  /// Holes still to be cut in, which the slit must not cross either.
  std::span<const std::vector<Vector2>> later;

  const Vector2& Inner() const { return hole[holeIdx]; }

  /// Whether a slit from vertex `idx` keeps the outline simple: it starts into the polygon, and the edges that it makes
  /// or moves meet no other edge, and none of each other but at a shared end. Sides as wide apart as the slit also cut
  /// a vertex that lies within `edgeOffsetEpsilon` of its line.
  bool Fits(int idx) const {
    if (!OpensToward(polygon, idx, Inner())) return false;
    const Vector2& outer = polygon[idx];
    const Vector2 aside = Aside(outer, Inner(), edgeOffsetEpsilon);
    const Vector2& previous = Vertex(polygon, idx - 1);
    const Vector2& next = Vertex(polygon, idx + 1);
    const Vector2& holePrevious = Vertex(hole, holeIdx - 1);
    const Vector2& holeNext = Vertex(hole, holeIdx + 1);
    // A slit of some width leaves no two vertices at one place, so only neighbouring edges may share an end there:
    // the edges at the slit's ends share one with the edges of the polygon or the hole that follow on from them.
    const bool wide = aside != Vector2(0);
    struct Edge {
      Vector2 from;
      Vector2 to;
      bool isNew;
      int polygonNeighbour = -1;
      int holeNeighbour = -1;
    };
    const int n = Count(polygon);
    const int h = Count(hole);
    const std::array<Edge, 6> made{{
        {previous, outer - aside, wide, IdxMath::RepeatIdx(idx - 2, n)},
        {outer - aside, Inner() - aside, true},
        {Inner() - aside, holeNext, wide, -1, IdxMath::RepeatIdx(holeIdx + 1, h)},
        {holePrevious, Inner() + aside, wide, -1, IdxMath::RepeatIdx(holeIdx - 2, h)},
        {Inner() + aside, outer + aside, true},
        {outer + aside, next, wide, IdxMath::RepeatIdx(idx + 1, n)},
    }};
    const auto meets = [&](const Edge& edge, const Vector2& from, const Vector2& to, bool neighbours) {
      return wide && !neighbours ? Touch(edge.from, edge.to, from, to) : Meet(edge.from, edge.to, from, to);
    };
    const auto meetsAny = [&](const Edge& edge, Polygon edges, int skipped, int neighbour) {
      for (int i = 0; i < Count(edges); ++i) {
        const int end = IdxMath::RepeatIdx(i + 1, Count(edges));
        if (i != skipped && end != skipped && meets(edge, edges[i], edges[end], i == neighbour)) return true;
      }
      return false;
    };
    for (std::size_t i = 0; i < made.size(); ++i) {
      const Edge& edge = made[i];
      // An edge that stays as it was met nothing before, not even the other side of a slit of no width on top of it.
      if (!edge.isNew) continue;
      if (meetsAny(edge, polygon, idx, edge.polygonNeighbour) || meetsAny(edge, hole, holeIdx, edge.holeNeighbour)) {
        return false;
      }
      for (const std::vector<Vector2>& other : later) {
        if (meetsAny(edge, other, -1, -1)) return false;
      }
      for (std::size_t j = 0; j < made.size(); ++j) {
        // The two sides of a slit of no width lie on top of each other. The hole runs between the third and the
        // fourth edge.
        const bool sides = (i == 1 && j == 4) || (i == 4 && j == 1);
        const bool neighbours = std::max(i, j) == std::min(i, j) + 1 && std::min(i, j) != 2;
        if (j != i && !(sides && !wide) && meets(edge, made[j].from, made[j].to, neighbours)) return false;
      }
    }
    return true;
  }
};

struct Hit {
  int edge = 0;
  Vector2 point{largestFloat, 0};
};

Hit CastRight(Polygon polygon, const Vector2& origin) {
  const Vector2 beyondOutline(origin.x + 2 * (RightmostX(polygon) - origin.x), origin.y);
  Hit nearest;
  for (int i = 0; i < Count(polygon); ++i) {
    Vector2 point;
    if (LineMath::FindLineSegmentIntersection(polygon[i], Vertex(polygon, i + 1), origin, beyondOutline, point) &&
        point.x < nearest.point.x) {
      nearest = {i, point};
    }
  }
  return nearest;
}

/// Of the vertices that pass `filter` and fit the slit, the nearest to the hole, the first of equals; -1 when there
/// is none.
template <class Filter>
int NearestFitting(const Slit& slit, Filter filter) {
  int nearestIdx = -1;
  float nearest = largestFloat;
  for (int i = 0; i < Count(slit.polygon); ++i) {
    const float distance = Distance(slit.polygon[i], slit.Inner());
    if (distance < nearest && filter(i) && slit.Fits(i)) {
      nearestIdx = i;
      nearest = distance;
    }
  }
  return nearestIdx;
}

// A ray to the right meets an edge, and that edge's right end is in sight unless the outline reaches into the triangle
// between the three points. If it does, it has reflex corners there, and at least one of those is in sight.
int FindVisibleVertex(const Slit& slit) {
  const Polygon polygon = slit.polygon;
  const Vector2& origin = slit.Inner();
  const Hit hit = CastRight(polygon, origin);
  const int edgeEnd = IdxMath::RepeatIdx(hit.edge + 1, Count(polygon));
  const int rightEnd = polygon[hit.edge].x > polygon[edgeEnd].x ? hit.edge : edgeEnd;
  if (Distance(polygon[rightEnd], hit.point) <= 0.00001f) return rightEnd;

  const int reflex = NearestFitting(slit, [&](int i) {
    return i != rightEnd && IsReflex(polygon, i) &&
           TriangleMath::IsPointInsideTriangle1(origin, hit.point, polygon[rightEnd], polygon[i]);
  });
  return reflex >= 0 ? reflex : rightEnd;
}

/// An earlier slit of no width leaves its ends in the outline twice, once for each of its sides.
int CopyFacing(Polygon polygon, int idx, const Vector2& point) {
  for (int i = 0; i < Count(polygon); ++i) {
    if (polygon[i] == polygon[idx] && OpensToward(polygon, i, point)) return i;
  }
  return idx;
}

/// Cuts `hole` in without crossing the holes that are to follow it.
std::vector<Vector2> CombineBefore(Polygon polygon, Polygon hole, float edgeOffsetEpsilon,
                                   std::span<const std::vector<Vector2>> later) {
  const Slit slit{polygon, hole, RightmostIdx(hole), edgeOffsetEpsilon, later};
  const Vector2 inner = At(hole, slit.holeIdx);
  int outerIdx = CopyFacing(polygon, FindVisibleVertex(slit), inner);
  // That choice misses where a corner or a side of an earlier slit stands on the way, or within the slit's width.
  if (!slit.Fits(outerIdx)) outerIdx = NearestFitting(slit, [](int) { return true; });
  // With the hole inside the outline some vertex is in sight, so this is a hole outside it or across an edge.
  if (outerIdx < 0) {
    throw std::invalid_argument(
        fmt::format("no vertex of the outline is in sight of the hole's point ({}, {})", inner.x, inner.y));
  }
  const Vector2 outer = polygon[outerIdx];
  const Vector2 aside = Aside(outer, inner, edgeOffsetEpsilon);

  std::vector<Vector2> outline(polygon.begin(), polygon.begin() + outerIdx);
  outline.insert(outline.end(), {outer - aside, inner - aside});
  for (int i = 1; i < Count(hole); ++i) outline.push_back(Vertex(hole, slit.holeIdx + i));
  outline.insert(outline.end(), {inner + aside, outer + aside});
  outline.insert(outline.end(), polygon.begin() + outerIdx + 1, polygon.end());
  return outline;
}

}  // namespace

std::vector<Vector2> Combine(Polygon polygon, Polygon hole, float edgeOffsetEpsilon) {
  return CombineBefore(polygon, hole, edgeOffsetEpsilon, {});
}

std::vector<Vector2> CombineAll(Polygon path, std::span<std::vector<Vector2>> holes, float edgeOffsetEpsilon) {
  // From right to left, a slit to the right of its hole passes no hole still to come; one that must run elsewhere is
  // kept clear of them.
  std::ranges::stable_sort(holes, std::ranges::greater(), RightmostX);
  std::vector<Vector2> outline(path.begin(), path.end());
  for (std::size_t i = 0; i < holes.size(); ++i) {
    outline = CombineBefore(outline, holes[i], edgeOffsetEpsilon, holes.subspan(i + 1));
  }
  return outline;
}

}  // namespace PelkoLib::Math::PolygonMath
