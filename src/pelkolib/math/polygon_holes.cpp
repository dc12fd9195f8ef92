#include <algorithm>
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

// Corners are told by the signs of cross products, not by angles: in floats the arc cosine calls a corner of 359.99
// degrees, the tip of a thin crack, one of 0.

/// For a counter-clockwise polygon.
bool IsReflex(Polygon polygon, int idx) {
  return Cross(Vertex(polygon, idx - 1) - polygon[idx], Vertex(polygon, idx + 1) - polygon[idx]) > 0;
}

/// Whether the way from vertex `idx` to `point` starts into the polygon, along either edge included.
bool OpensToward(Polygon polygon, int idx, const Vector2& point) {
  const Vector2 toPrevious = Vertex(polygon, idx - 1) - polygon[idx];
  const Vector2 toNext = Vertex(polygon, idx + 1) - polygon[idx];
  const Vector2 toPoint = point - polygon[idx];
  if (IsReflex(polygon, idx)) return Cross(toNext, toPoint) >= 0 || Cross(toPoint, toPrevious) >= 0;
  return Cross(toPrevious, toPoint) <= 0 && Cross(toPoint, toNext) <= 0;
}

bool Sees(Polygon polygon, int idx, const Vector2& point) {
  for (int i = 0; i < Count(polygon); ++i) {
    if (LineMath::AreLineSegmentsIntersecting(polygon[i], Vertex(polygon, i + 1), polygon[idx], point, false)) {
      return false;
    }
  }
  return OpensToward(polygon, idx, point);
}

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

/// Of the vertices that pass `filter` and see `origin`, the nearest to it, the first of equals; -1 when there is none.
template <class Filter>
int NearestInSight(Polygon polygon, const Vector2& origin, Filter filter) {
  int nearestIdx = -1;
  float nearest = largestFloat;
  for (int i = 0; i < Count(polygon); ++i) {
    const float distance = Distance(polygon[i], origin);
    if (distance < nearest && filter(i) && Sees(polygon, i, origin)) {
      nearestIdx = i;
      nearest = distance;
    }
  }
  return nearestIdx;
}

// A ray to the right meets an edge, and that edge's right end is in sight unless the outline reaches into the triangle
// between the three points. If it does, it has reflex corners there, and at least one of those is in sight.
int FindVisibleVertex(Polygon polygon, const Vector2& origin) {
  const Hit hit = CastRight(polygon, origin);
  const int edgeEnd = IdxMath::RepeatIdx(hit.edge + 1, Count(polygon));
  const int rightEnd = polygon[hit.edge].x > polygon[edgeEnd].x ? hit.edge : edgeEnd;
  if (Distance(polygon[rightEnd], hit.point) <= 0.00001f) return rightEnd;

  const int reflex = NearestInSight(polygon, origin, [&](int i) {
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

}  // namespace

std::vector<Vector2> Combine(Polygon polygon, Polygon hole, float edgeOffsetEpsilon) {
  const int holeIdx = RightmostIdx(hole);
  const Vector2 inner = At(hole, holeIdx);
  int outerIdx = CopyFacing(polygon, FindVisibleVertex(polygon, inner), inner);
  // That choice can miss where the offset sides of earlier slits that end at one vertex cross each other there.
  if (!Sees(polygon, outerIdx, inner)) outerIdx = NearestInSight(polygon, inner, [](int) { return true; });
  // With the hole inside the outline some vertex is in sight, so this is a hole outside it or across an edge.
  if (outerIdx < 0) {
    throw std::invalid_argument(
        fmt::format("no vertex of the outline is in sight of the hole's point ({}, {})", inner.x, inner.y));
  }
  const Vector2 outer = polygon[outerIdx];
  const Vector2 aside = VectorMath::Rotate90(Normalized(inner - outer)) * edgeOffsetEpsilon;

  std::vector<Vector2> outline(polygon.begin(), polygon.begin() + outerIdx);
  outline.insert(outline.end(), {outer - aside, inner - aside});
  for (int i = 1; i < Count(hole); ++i) outline.push_back(Vertex(hole, holeIdx + i));
  outline.insert(outline.end(), {inner + aside, outer + aside});
  outline.insert(outline.end(), polygon.begin() + outerIdx + 1, polygon.end());
  return outline;
}

std::vector<Vector2> CombineAll(Polygon path, std::span<std::vector<Vector2>> holes, float edgeOffsetEpsilon) {
  // A slit runs to the right, so in this order it cannot cross a hole that is still to come.
  std::ranges::stable_sort(holes, std::ranges::greater(), RightmostX);
  std::vector<Vector2> outline(path.begin(), path.end());
  for (const std::vector<Vector2>& hole : holes) outline = Combine(outline, hole, edgeOffsetEpsilon);
  return outline;
}

}  // namespace PelkoLib::Math::PolygonMath
