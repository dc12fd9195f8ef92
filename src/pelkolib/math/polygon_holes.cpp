#include <algorithm>
#include <limits>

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

/// At vertex `idx`, the angle through the inside of the polygon from the edge that arrives there to `target`.
float AngleTo(Polygon polygon, int idx, const Vector2& target) {
  return VectorMath::ClockwiseAngle(Vertex(polygon, idx - 1) - polygon[idx], target - polygon[idx]);
}

float InnerAngle(Polygon polygon, int idx) { return AngleTo(polygon, idx, Vertex(polygon, idx + 1)); }

bool OpensToward(Polygon polygon, int idx, const Vector2& point) {
  return AngleTo(polygon, idx, point) <= InnerAngle(polygon, idx);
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

// A ray to the right meets an edge, and that edge's right end is in sight unless the outline reaches into the triangle
// between the three points. If it does, it has reflex corners there, and at least one of those is in sight.
int FindVisibleVertex(Polygon polygon, const Vector2& origin) {
  const Hit hit = CastRight(polygon, origin);
  const int edgeEnd = IdxMath::RepeatIdx(hit.edge + 1, Count(polygon));
  const int rightEnd = polygon[hit.edge].x > polygon[edgeEnd].x ? hit.edge : edgeEnd;
  if (Distance(polygon[rightEnd], hit.point) <= 0.00001f) return rightEnd;

  int visible = rightEnd;
  float nearest = largestFloat;
  for (int i = 0; i < Count(polygon); ++i) {
    const float distance = Distance(polygon[i], origin);
    if (i != rightEnd && distance < nearest && InnerAngle(polygon, i) > 180 &&
        TriangleMath::IsPointInsideTriangle1(origin, hit.point, polygon[rightEnd], polygon[i]) &&
        Sees(polygon, i, origin)) {
      visible = i;
      nearest = distance;
    }
  }
  return visible;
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
  const int outerIdx = CopyFacing(polygon, FindVisibleVertex(polygon, inner), inner);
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
