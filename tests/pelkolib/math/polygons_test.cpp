#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <tuple>
#include <vector>

#include "pelkolib/math/polygon_math.h"
#include "pelkolib/math/shapes.h"
#include "pelkolib/math/triangulator.h"
#include "pelkolib/math/vector_math.h"
#include "platform/core/random.h"
#include "platform/render/mesh.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace ::PelkoLib::Math;
using namespace ::PelkoLib::Utils::Triangulator;
using namespace PolygonMath;
using test::Near;
using testing::ElementsAre;
using Polygon = std::vector<Vector2>;

const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

Polygon Reversed(const Polygon& polygon) { return {polygon.rbegin(), polygon.rend()}; }

MATCHER(IsAt, "") { return Distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4f; }
auto IsOutline(const Polygon& expected) { return testing::Pointwise(IsAt(), expected); }

/// Twice the signed area, in doubles, which hold the products of float differences exactly or nearly.
double Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

double Area(const Polygon& polygon) {
  double sum = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) sum += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return sum / 2;
}

/// By the even-odd rule, in doubles.
bool Contains(const Polygon& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

bool Meet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  const auto sign = [](double value) { return (value > 0) - (value < 0); };
  const int abC = sign(Turn(a, b, c));
  const int abD = sign(Turn(a, b, d));
  const int cdA = sign(Turn(c, d, a));
  const int cdB = sign(Turn(c, d, b));
  if (abC * abD < 0 && cdA * cdB < 0) return true;
  const auto within = [](const Vector2& from, const Vector2& to, const Vector2& p) {
    return std::min(from.x, to.x) <= p.x && p.x <= std::max(from.x, to.x) && std::min(from.y, to.y) <= p.y &&
           p.y <= std::max(from.y, to.y);
  };
  return (abC == 0 && within(a, b, c)) || (abD == 0 && within(a, b, d)) || (cdA == 0 && within(c, d, a)) ||
         (cdB == 0 && within(c, d, b));
}

/// No edge meets another but its neighbours, at their shared ends.
testing::AssertionResult IsSimple(const Polygon& outline) {
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n - (i == 0 ? 1 : 0); ++j) {
      if (Meet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
        return testing::AssertionFailure() << "edges " << i << " and " << j << " of the outline meet";
      }
    }
  }
  return testing::AssertionSuccess();
}

struct Figure {
  Polygon outline;
  std::vector<Polygon> holes;
};

double DistanceToSegment(const Vector2& a, const Vector2& b, double x, double y) {
  const double dx = double{b.x} - a.x;
  const double dy = double{b.y} - a.y;
  const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

/// Whether the point lies in the figure, or no further than `margin` from its edges.
bool Covers(const Figure& figure, double x, double y, double margin) {
  const bool inside = Contains(figure.outline, x, y) &&
                      std::ranges::none_of(figure.holes, [&](const Polygon& hole) { return Contains(hole, x, y); });
  if (inside || margin == 0) return inside;
  const auto near = [&](const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      if (DistanceToSegment(polygon[i], polygon[(i + 1) % polygon.size()], x, y) <= margin) return true;
    }
    return false;
  };
  return near(figure.outline) || std::ranges::any_of(figure.holes, near);
}

/// The triangles of `points` cover the figure once: none faces backward, none has its middle outside the outline or
/// in a hole, by more than `margin`, and together they make `area` to a millionth.
testing::AssertionResult Tiles(const Figure& figure, const Polygon& points, double area, double margin = 0) {
  const std::vector<int> indices = Triangulate(points);
  double sum = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vector2& a = points[indices[i]];
    const Vector2& b = points[indices[i + 1]];
    const Vector2& c = points[indices[i + 2]];
    const double clockwiseArea = -Turn(a, b, c) / 2;
    if (!(clockwiseArea > 0)) return testing::AssertionFailure() << "triangle " << i / 3 << " faces backward";
    if (!Covers(figure, (double{a.x} + b.x + c.x) / 3, (double{a.y} + b.y + c.y) / 3, margin)) {
      return testing::AssertionFailure() << "triangle " << i / 3 << " lies outside the figure";
    }
    sum += clockwiseArea;
  }
  if (std::abs(sum - area) <= 1e-6 * std::abs(area)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << indices.size() / 3 << " triangles add up to " << sum << ", not " << area;
}

testing::AssertionResult TilesItsArea(const Polygon& polygon) {
  return Tiles({polygon, {}}, polygon, std::abs(Area(polygon)));
}

/// The distance from the largest coordinate of the outline to the next float.
float FloatStep(const Polygon& outline) {
  float largest = 0;
  for (const Vector2& point : outline) largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
  return std::nextafter(largest, INFINITY) - largest;
}

/// Cut in at `epsilon`, the figure is tiled but for its slits, each at most as long as the figure is wide. Slits of
/// some width leave a simple outline; those of none, one that touches itself along them. A slit's copies of a point
/// stand up to `epsilon` off it, and a new point on an edge up to a float step off the edge, into the figure.
testing::AssertionResult TilesWithItsHoles(const Figure& figure, float epsilon) {
  std::vector<Polygon> holes = figure.holes;
  const Polygon combined = CombineAll(figure.outline, holes, epsilon);
  double area = Area(figure.outline);
  for (const Polygon& hole : figure.holes) area += Area(hole);
  if (epsilon > 0) {
    if (testing::AssertionResult simple = IsSimple(combined); !simple) return simple;
  }

  const auto [left, right] = std::ranges::minmax(figure.outline, {}, &Vector2::x);
  const auto [bottom, top] = std::ranges::minmax(figure.outline, {}, &Vector2::y);
  const double width = std::max(epsilon, FloatStep(figure.outline));
  const double slits = 2.0 * width * static_cast<double>(holes.size()) * (right.x - left.x + top.y - bottom.y);
  if (!(Area(combined) <= area * (1 + 1e-12) && Area(combined) >= area - slits)) {
    return testing::AssertionFailure() << "the outline's area is " << Area(combined) << ", not about " << area;
  }
  return Tiles(figure, combined, Area(combined), epsilon);
}

/// Counter-clockwise and jagged. It is simple, because its corners go round the centre in order.
Polygon RandomStar(const Vector2& center, float minRadius, float maxRadius, int nPoints) {
  Polygon star;
  for (int i = 0; i < nPoints; ++i) {
    const float angle = (static_cast<float>(i) + Random::Range(0.0f, 0.4f)) * 360 / static_cast<float>(nPoints);
    star.push_back(center + VectorMath::Rotate({Random::Range(minRadius, maxRadius), 0}, angle));
  }
  return star;
}

TEST(PolygonMath, AreaCentreAndContainment) {
  EXPECT_EQ(SignedArea(square), 100);
  EXPECT_EQ(SignedArea(Polygon()), 0);
  EXPECT_TRUE(IsClockwise(square));
  EXPECT_FALSE(IsClockwise(Reversed(square)));

  const std::vector<Vector3> notched{{0, 0, 1}, {4, 0, 2}, {4, 4, 3}, {2, 2, 4}, {0, 4, 5}};
  EXPECT_EQ(SignedArea(notched), 12);
  for (const Vector2& point : Polygon{{1, 2}, {0, 1}, {2, 0}}) EXPECT_TRUE(IsInsidePolygon(notched, point));
  for (const Vector2& point : Polygon{{2, 3}, {4, 1}, {-1, 2}}) EXPECT_FALSE(IsInsidePolygon(notched, point));

  Polygon moved = square;
  Shift(moved, {1, -2});
  EXPECT_EQ(Center(moved), Vector3(6, 3, 0));
}

TEST(PolygonMath, ResizeUsesTheBisectorsOfThePolygonAsGiven) {
  Polygon polygon{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
  ResizePolygon(polygon, std::sqrt(2.0f));
  EXPECT_THAT(polygon, IsOutline({{-1, -1}, {5, 0}, {11, -1}, {11, 11}, {-1, 11}}));

  std::vector<Vector3> upright{{0, 0, 0}, {0, 0, 4}, {0, 4, 4}, {0, 4, 0}};
  ResizePolygon(upright, -std::sqrt(2.0f));
  EXPECT_THAT(upright, ElementsAre(Near({0, 1, 1}), Near({0, 1, 3}), Near({0, 3, 3}), Near({0, 3, 1})));
}

TEST(PolygonMath, CombineCutsASlitTheShortestWayToTheHole) {
  // From the hole's corner at (8, 5) straight across to a new point on the right edge.
  const Polygon hole{{8, 5}, {4, 3}, {4, 7}};
  for (const float epsilon : {0.0f, 0.01f}) {
    // Each copy stands the width off the slit and off the ring's edge beside it.
    const Vector2 aside(0, epsilon);
    const Vector2 intoTheSquare(-epsilon, 0);
    const Vector2 offTheHole(epsilon * (std::sqrt(5.0f) - 2), 0);
    EXPECT_THAT(Combine(square, hole, epsilon),
                IsOutline({square[0], square[1], Vector2(10, 5) + intoTheSquare - aside, hole[0] + offTheHole - aside,
                           hole[1], hole[2], hole[0] + offTheHole + aside, Vector2(10, 5) + intoTheSquare + aside,
                           square[2], square[3]}));
  }
  EXPECT_THROW(Combine(square, {}, 0), std::out_of_range);
  EXPECT_THROW(Combine({}, hole, 0), std::out_of_range);
  EXPECT_THROW(Combine(square, Shapes::Rect({15, 5}, {1, 1}), 0), std::invalid_argument);
  EXPECT_THROW(Combine(square, Reversed(hole), 0), std::invalid_argument);
  EXPECT_THROW(Combine(square, Polygon{{NAN, 5}, {6, 4}, {6, 6}}, 0), std::invalid_argument);
}

TEST(PolygonMath, TheSlitsWidthStaysWithinItsRange) {
  using testing::AllOf;
  using testing::HasSubstr;
  const Polygon hole{{8, 5}, {4, 3}, {4, 7}};
  // The smallest gap is the hole's 2 to the right edge.
  EXPECT_NO_THROW(Combine(square, hole, 0.5f));
  EXPECT_THAT([&] { Combine(square, hole, 0.5001f); },
              testing::ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("0.5001"), HasSubstr("above 0.5,"))));
  EXPECT_THAT([&] { Combine(square, hole, -0.1f); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("-0.1 is below")));
  // Far from the origin floats lie 0.0625 apart, and a slit narrower than two of those would close.
  Polygon far = square;
  Polygon farHole = hole;
  Shift(far, Vector2(1e6f));
  Shift(farHole, Vector2(1e6f));
  EXPECT_THAT([&] { Combine(far, farHole, 0.1f); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("0.1 is below 0.125,")));
  EXPECT_NO_THROW(Combine(far, farHole, 0.125f));
  // A new point on the edge, up to a float step off it, could pass the other ring's vertex.
  const Polygon touching{{1e6f + 9.9375f, 1e6f + 5}, far[1] + Vector2(-5, 1), far[1] + Vector2(-5, 3)};
  EXPECT_THAT([&] { Combine(far, touching, 0); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("come 0.0625 apart at (1000009.94, 1000005)")));
}

TEST(PolygonMath, SlitsThatMeetAtOneVertexLeaveTheNextHoleAVertexInSight) {
  // Here the last hole's ray meets a slit whose end is hidden by the offset side of another slit to the same vertex.
  const Polygon outline{{16, 10}, {-5, 10}, {-14, -6}, {2, -12}};
  std::vector<Polygon> holes;
  for (const Vector2& c : Polygon{{3.2f, -4.8f}, {4.1f, 3.7f}, {-1.3f, 5.1f}, {-1.1f, 0.2f}, {0.1f, -3.5f}}) {
    holes.push_back({c + Vector2(-0.5f, 0.5f), c + Vector2(0.5f, 0), c + Vector2(-0.5f, -0.5f)});
  }
  EXPECT_TRUE(TilesWithItsHoles({outline, holes}, 0.01f));
}

TEST(PolygonMath, ASlitAlongTheSidesOfBothHolesItJoinsStandsOffThem) {
  // The top sides of both triangles lie on one line, 0.5 apart: the slit runs along both.
  const Polygon outline = Reversed(Shapes::Rect({}, {20, 20}));
  const Figure figure{outline, {{{4, 2}, {2, 0}, {0.25f, 2}}, {{-0.25f, 2}, {-2, 0}, {-4, 2}}}};
  for (const float epsilon : {0.0f, 0.01f, 0.1f, 0.125f}) {
    std::vector<Polygon> holes = figure.holes;
    for (const Vector2& point : CombineAll(figure.outline, holes, epsilon)) {
      ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << epsilon;
    }
    EXPECT_TRUE(TilesWithItsHoles(figure, epsilon)) << epsilon;
  }
}

TEST(PolygonMath, CombineAllSortsTheHolesFromRightToLeft) {
  std::vector<Polygon> holes;
  for (const float x : {3.0f, 7.0f, 5.0f}) holes.push_back(Shapes::Rect({x, 5}, {1, 1}));
  const std::vector expected{holes[1], holes[2], holes[0]};
  EXPECT_TRUE(Tiles({square, holes}, CombineAll(square, holes, 0), 97));
  EXPECT_EQ(holes, expected);
}

/// With the first point given again at the end.
Polygon Closed(const Polygon& polygon) {
  Polygon closed = polygon;
  closed.push_back(polygon.front());
  return closed;
}

TEST(PolygonMath, CombineAllTakesAPointGivenAgainInARowOnce) {
  const Polygon hole = Shapes::Rect({5, 5}, {2, 2});
  const Polygon outlines[] = {square, Closed(square), {{0, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}};
  const Polygon holes[] = {hole, Closed(hole), {hole[0], hole[0], hole[1], hole[2], hole[3]}};
  for (const Polygon& outline : outlines) {
    for (const Polygon& given : holes) {
      for (const float epsilon : {0.0f, 0.01f}) {
        const auto what = [&] { return testing::Message() << outline.size() << " and " << given.size() << " points"; };
        std::vector<Polygon> one{given};
        const Polygon combined = Closed(CombineAll(outline, one, epsilon));
        EXPECT_EQ(std::ranges::adjacent_find(combined), combined.end()) << what();
        EXPECT_THAT(combined.size(), testing::AnyOf(11u, 12u)) << what();
        EXPECT_TRUE(TilesWithItsHoles({outline, {given}}, epsilon)) << what() << ", epsilon " << epsilon;
      }
    }
    std::vector<Polygon> none;
    EXPECT_EQ(CombineAll(outline, none, 0), square);
  }
}

TEST(PolygonMath, MeshToPolygonTracesEachBoundary) {
  const std::vector<Vector3> vertices(7);
  EXPECT_THAT(MeshToPolygon(vertices, std::vector{0, 1, 2, 6, 5, 4, 0, 2, 3}),
              ElementsAre(ElementsAre(0, 3, 2, 1), ElementsAre(5, 4, 6)));
  EXPECT_THROW(MeshToPolygon(vertices, std::vector{0, 1, 2, 3}), std::out_of_range);
}

TEST(Triangulator, GivesClockwiseTrianglesForEitherWinding) {
  EXPECT_THAT(Triangulate(square), ElementsAre(3, 2, 1, 1, 0, 3));
  EXPECT_THAT(Triangulate(Reversed(square)), ElementsAre(0, 1, 2, 2, 3, 0));
}

TEST(Triangulator, APointGivenAgainInARowCountsOnce) {
  const Polygon cases[] = {
      Closed(square),
      {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
      // At a reflex corner, and where the corners left close round the repeat.
      {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {5, 5}, {0, 10}},
      Closed({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}}),
  };
  for (const Polygon& polygon : cases) {
    for (const Polygon& given : {polygon, Reversed(polygon)}) {
      EXPECT_TRUE(TilesItsArea(given)) << given.size() << " points";
      int nRepeats = 0;
      for (std::size_t i = 0; i < given.size(); ++i) nRepeats += given[i] == given[(i + 1) % given.size()];
      EXPECT_EQ(Triangulate(given).size(), 3 * (given.size() - nRepeats - 2)) << given.size() << " points";
    }
  }
  EXPECT_THAT(Triangulate(Polygon{{1, 1}, {1, 1}, {1, 1}}), ElementsAre());
  EXPECT_THAT(Triangulate(Polygon{{0, 0}, {1, 1}, {0, 0}}), ElementsAre());
}

TEST(Triangulator, PolygonsThatTouchThemselvesAtAVertexAreTiled) {
  const Polygon cases[] = {
      // Two squares, and two triangles, touching at (1, 1).
      {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
      {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}},
      // A crack of no width from a reflex corner, whose two sides it leaves convex.
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {2, 0.5f}, {2, 1}, {0, 4}},
  };
  for (const Polygon& polygon : cases) {
    for (const Polygon& reversed : {polygon, Reversed(polygon)}) {
      for (std::size_t first = 0; first < polygon.size(); ++first) {
        Polygon given = reversed;
        std::ranges::rotate(given, given.begin() + static_cast<std::ptrdiff_t>(first));
        EXPECT_TRUE(TilesItsArea(given)) << polygon.size() << " points from " << given[0].x << ", " << given[0].y;
      }
    }
  }
}

TEST(Triangulator, GivesUpOnWhatIsNoSimplePolygon) {
  EXPECT_THAT(Triangulate({}), ElementsAre());
  EXPECT_THAT(Triangulate(Polygon{{0, 0}, {1, 1}, {2, 2}}), ElementsAre());
  EXPECT_THAT(Triangulate(Polygon{{0, 0}, {2, 2}, {2, 0}, {0, 2}}), testing::SizeIs(3));
}

TEST(Triangulator, RandomPolygonsAddUpToTheirArea) {
  for (int seed = 0; seed < 300; ++seed) {
    Random::Seed(seed);
    const Polygon star = RandomStar({}, 1, 10, Random::Range(3, 40));
    ASSERT_TRUE(TilesItsArea(seed % 2 == 0 ? star : Reversed(star))) << seed;
  }
}

TEST(Triangulator, RandomSkylinesAddUpToTheirArea) {
  // On a grid, corners keep falling exactly on the line between two others.
  for (int seed = 0; seed < 300; ++seed) {
    Random::Seed(seed);
    const int width = Random::Range(2, 9);
    Polygon skyline{{width, 0}, {0, 0}};
    for (int x = 0; x < width; ++x) {
      const int height = Random::Range(1, 5);
      skyline.insert(skyline.end(), {{x, height}, {x + 1, height}});
    }
    skyline.erase(std::unique(skyline.begin(), skyline.end()), skyline.end());
    std::rotate(skyline.begin(), skyline.begin() + Random::Range(0, 4), skyline.end());
    ASSERT_TRUE(TilesItsArea(skyline)) << seed;
  }
}

/// Holes in the cells of a three by three grid, apart from each other and from the outline.
Figure RandomFigure(int seed, float scale) {
  Random::Seed(seed);
  Figure figure{RandomStar({}, 8, 20, Random::Range(10, 40)), {}};
  for (int cell = 0; cell < 9; ++cell) {
    if (Random::Value() < 0.4f) continue;
    const Vector2 center = Vector2(cell % 3 - 1, cell / 3 - 1) * 3.0f;
    figure.holes.push_back(Reversed(RandomStar(center, 0.4f, 1.4f, Random::Range(3, 9))));
  }
  for (Vector2& point : figure.outline) point *= scale;
  for (Polygon& hole : figure.holes) {
    for (Vector2& point : hole) point *= scale;
  }
  return figure;
}

TEST(Triangulator, RandomFiguresWithHolesAreTiled) {
  std::vector<int> seeds(300);
  std::iota(seeds.begin(), seeds.end(), 0);
  // Seeds further on whose figures were once not tiled.
  seeds.insert(seeds.end(), {1466, 1607, 1647, 2012, 4260, 4264, 4362, 6403, 17668, 18658});
  for (const float scale : {0.01f, 1.0f, 100.0f}) {
    for (const int seed : seeds) {
      const Figure figure = RandomFigure(seed, scale);
      // A slit must stay narrower than the gaps, which shrink with the figure.
      for (const float epsilon : {0.0f, 0.001f * std::min(scale, 1.0f)}) {
        ASSERT_TRUE(TilesWithItsHoles(figure, epsilon))
            << "seed " << seed << ", scale " << scale << ", epsilon " << epsilon;
      }
    }
  }
}

TEST(Triangulator, SmallFiguresWithHolesAreTiled) {
  struct Case {
    const char* what;
    Figure figure;
    float epsilon;
  };
  const Case cases[] = {
      {"a hole's corner just inside an ear",
       {{{-7.51062679f, 4.0879817f}, {17.7375851f, -12.3090363f}, {6.21269798f, 12.0874863f}},
        {{{7.00974083f, -1.03261065f}, {4.2875061f, -1.38148832f}, {4.58036423f, 0.667574465f}}}},
       0},
      {"a thin ear at coordinates of a thousand",
       {{{-676.927612f, -1729.25171f}, {303.669678f, -1290.1936f}, {-1652.19507f, 1993.68542f}},
        {{{-1089.07361f, 743.162598f}, {-1105.43286f, 600.716431f}, {-1168.2594f, 788.539124f}}}},
       0},
      {"a slit through the end of another",
       {{{0, 0}, {13, 0}, {13, 18}}, {{{5, 3}, {5, 1}, {4, 1}}, {{7, 4}, {4, 4}, {4, 5}}, {{9, 4}, {9, 5}, {12, 4}}}},
       0},
      {"two slivers side by side, a slit ending at a sharp corner across from a nearly parallel edge",
       {{{0.773351729f, -55.594944f}, {73.2786026f, 19.1777744f}, {-75.7083359f, 52.8408165f}},
        {{{-9.20711803f, -7.38199759f}, {2.99817562f, 3.76291203f}, {-21.4115009f, -18.5279064f}},
         {{-15.944169f, -10.4183159f}, {-8.472085f, -3.6522572f}, {-23.3545723f, -17.2518749f}}}},
       0.000162240064f},
      {"a slit as wide as the gap to a corner",
       {{{-14.1844072f, -13.4955235f},
         {7.88484859f, -16.2860603f},
         {12.460516f, -17.5795803f},
         {12.0393152f, -14.3179369f}},
        {{{1.62584198f, -14.5155144f}, {1.22191942f, -14.6835947f}, {0.651670992f, -14.4239473f}}}},
       0.001f},
  };
  for (const auto& [what, figure, epsilon] : cases) EXPECT_TRUE(TilesWithItsHoles(figure, epsilon)) << what;

  const Polygon hole{{0, 0}, {-1, -1}, {-1, 1}};
  const std::pair<const char*, Polygon> outlines[] = {
      {"far outline", {{-500, 500}, {-500, -500}, {500, -500}, {600, 500}}},
      {"corner on the ray", {{-5, 5}, {-5, -5}, {5, 0}}},
      {"spike in the way", {{-5, -5}, {20, -5}, {21, 20}, {9, 20}, {8, 3}, {7, 20}, {-5, 20}}},
      {"nearer spike behind a long one",
       {{-5, -5}, {20, -5}, {21, 20}, {7, 20}, {6, 4}, {5, 20}, {1, 3}, {15, 1}, {-5, 2}}},
      {"thin crack", {{-5, -4}, {15, -4}, {15, 16}, {5.001f, 16}, {5, 1}, {4.999f, 16}, {-5, 16}}},
  };
  for (const auto& [what, outline] : outlines) EXPECT_TRUE(TilesWithItsHoles({outline, {hole}}, 0)) << what;
}

TEST(Triangulator, SquaresFarFromTheOriginAreTiled) {
  // Their float sums of products cancel to -1024, -65536 and 0.
  for (const Vector2& corner : Polygon{{1e5f, 1e5f}, {-1e6f, 1e6f}, {-1e6f, -1e6f}, {1e6f, -1e6f}}) {
    EXPECT_TRUE(TilesItsArea(Shapes::Rect(corner + Vector2(5), Vector2(10)))) << corner.x << ", " << corner.y;
    EXPECT_TRUE(TilesItsArea({corner, corner + Vector2(10, 0), corner + Vector2(10), corner + Vector2(0, 10)}));
  }
}

TEST(Triangulator, HolesInANarrowSlotAreTiledAtEveryWidthUpToAQuarterOfTheGap) {
  // The gaps are 0.043 to the wall and 0.058 between the holes, and both holes end at one x.
  const Figure figure{{{0, 0}, {38.5615082f, 3.09103608f}, {38.5615082f, 56.5215912f}},
                      {{{38.518364f, 24.4351845f}, {38.518364f, 13.8246021f}, {36.3665848f, 13.8246021f}},
                       {{38.518364f, 24.4934578f}, {36.3665848f, 34.0243149f}, {38.518364f, 34.0243149f}}}};
  for (const float epsilon : {0.0f, 1e-5f, 1e-4f, 1e-3f, 1e-2f}) {
    EXPECT_TRUE(TilesWithItsHoles(figure, epsilon)) << epsilon;
  }
  std::vector<Polygon> holes = figure.holes;
  EXPECT_THAT([&] { CombineAll(figure.outline, holes, 0.05f); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("0.05 is above 0.0107")));
}

/// Every ring simple and turning its own way, no two rings meeting, and every hole inside the outline and outside the
/// others: in doubles, on the floats as they stand.
bool IsValid(const Figure& figure) {
  std::vector<const Polygon*> rings{&figure.outline};
  for (const Polygon& hole : figure.holes) rings.push_back(&hole);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Polygon& ring = *rings[i];
    if (!((i == 0 ? Area(ring) : -Area(ring)) > 0) || !IsSimple(ring)) return false;
    if (i > 0 && !Contains(figure.outline, ring[0].x, ring[0].y)) return false;
    for (std::size_t j = 1; j < i; ++j) {
      const Polygon& other = *rings[j];
      if (Contains(other, ring[0].x, ring[0].y) || Contains(ring, other[0].x, other[0].y)) return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      const Polygon& other = *rings[j];
      for (std::size_t a = 0; a < ring.size(); ++a) {
        for (std::size_t b = 0; b < other.size(); ++b) {
          if (Meet(ring[a], ring[(a + 1) % ring.size()], other[b], other[(b + 1) % other.size()])) return false;
        }
      }
    }
  }
  return true;
}

struct Gaps {
  /// From a vertex to an edge of another ring.
  double betweenRings = std::numeric_limits<double>::infinity();
  /// From a vertex to an edge that does not end at it, or between the ends of an edge.
  double smallest = std::numeric_limits<double>::infinity();
};

Gaps GapsOf(const Figure& figure) {
  std::vector<const Polygon*> rings{&figure.outline};
  for (const Polygon& hole : figure.holes) rings.push_back(&hole);
  Gaps gaps;
  for (const Polygon* ring : rings) {
    for (std::size_t i = 0; i < ring->size(); ++i) {
      const Vector2& a = (*ring)[i];
      const Vector2& b = (*ring)[(i + 1) % ring->size()];
      gaps.smallest = std::min(gaps.smallest, std::hypot(double{b.x} - a.x, double{b.y} - a.y));
      for (const Polygon* other : rings) {
        for (std::size_t j = 0; j < other->size(); ++j) {
          if (other == ring && (j == i || (i + 1) % ring->size() == j)) continue;
          const double distance = DistanceToSegment(a, b, (*other)[j].x, (*other)[j].y);
          gaps.smallest = std::min(gaps.smallest, distance);
          if (other != ring) gaps.betweenRings = std::min(gaps.betweenRings, distance);
        }
      }
    }
  }
  return gaps;
}

/// Teeth of two long edges each, slanting across the figure side by side, on a strip with a square hole: the box of
/// each edge overlaps nearly all the others.
Figure SlantingComb(int nTeeth) {
  const double side = 100;
  const double d = side / (20.0 * nTeeth);
  const auto at = [](double x, double y) { return Vector2(static_cast<float>(x), static_cast<float>(y)); };
  Polygon outline;
  for (int k = 0; k < nTeeth; ++k) outline.insert(outline.end(), {at(2 * k * d, 0), at(side + (2 * k + 1) * d, side)});
  outline.insert(outline.end(), {at(2 * nTeeth * d, 0), at(2 * nTeeth * d, -10), at(0, -10)});
  // Listed so, the outline runs clockwise.
  std::ranges::reverse(outline);
  const float middle = static_cast<float>(nTeeth * d);
  return {outline, {Shapes::Rect({middle, -5}, {2.5f, 2.5f})}};
}

TEST(PolygonMath, CombineAllJoinsACombOfLongSlantingEdgesAtAnySize) {
  for (const int nTeeth : {500, 5000, 50000}) {
    const Figure comb = SlantingComb(nTeeth);
    std::vector<Polygon> holes = comb.holes;
    const Polygon combined = CombineAll(comb.outline, holes, 0);
    EXPECT_THAT(combined.size(), testing::AnyOf(comb.outline.size() + 6, comb.outline.size() + 7)) << nTeeth;
    const double area = Area(comb.outline) + Area(comb.holes[0]);
    EXPECT_NEAR(Area(combined), area, 1e-9 * area) << nTeeth;
    // Wound the other way, the outline takes no hole.
    EXPECT_THROW(CombineAll(Reversed(comb.outline), holes, 0), std::invalid_argument) << nTeeth;
  }
  // Small enough to check whole, and to find the smallest gap by trying every pair.
  const Figure comb = SlantingComb(500);
  const float quarter = static_cast<float>(GapsOf(comb).smallest / 4 * (1 - 1e-6));
  for (const float epsilon : {0.0f, 2 * FloatStep(comb.outline), quarter}) {
    EXPECT_TRUE(TilesWithItsHoles(comb, epsilon)) << epsilon;
  }
  std::vector<Polygon> holes = comb.holes;
  EXPECT_THROW(CombineAll(comb.outline, holes, quarter * 1.001f), std::invalid_argument);
}

double Perimeter(const Polygon& polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2& a = polygon[i];
    const Vector2& b = polygon[(i + 1) % polygon.size()];
    sum += std::hypot(double{b.x} - a.x, double{b.y} - a.y);
  }
  return sum;
}

/// The length of the shortest tree of ways between the rings, each from a vertex to an edge of another ring, by trying
/// every pair.
double ShortestTreeLength(const Figure& figure) {
  std::vector<const Polygon*> rings{&figure.outline};
  for (const Polygon& hole : figure.holes) rings.push_back(&hole);
  const auto apart = [](const Polygon& from, const Polygon& to) {
    double least = std::numeric_limits<double>::infinity();
    for (const Vector2& p : from) {
      for (std::size_t i = 0; i < to.size(); ++i)
        least = std::min(least, DistanceToSegment(to[i], to[(i + 1) % to.size()], p.x, p.y));
    }
    return least;
  };
  std::vector<double> toTree(rings.size(), std::numeric_limits<double>::infinity());
  std::vector<bool> inTree(rings.size());
  double length = 0;
  for (std::size_t added = 0, next = 0; added < rings.size(); ++added) {
    inTree[next] = true;
    length += added == 0 ? 0 : toTree[next];
    for (std::size_t i = 0; i < rings.size(); ++i) {
      if (!inTree[i]) toTree[i] = std::min({toTree[i], apart(*rings[i], *rings[next]), apart(*rings[next], *rings[i])});
    }
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < rings.size(); ++i) {
      if (!inTree[i] && toTree[i] < nearest) {
        nearest = toTree[i];
        next = i;
      }
    }
  }
  return length;
}

/// At width 0 the outline runs along each slit twice, besides the rings' edges.
double SlitsLength(const Figure& figure, const Polygon& outline) {
  double rings = Perimeter(figure.outline);
  for (const Polygon& hole : figure.holes) rings += Perimeter(hole);
  return (Perimeter(outline) - rings) / 2;
}

/// Small triangles in a square grid, packed into the patch (10, 10) to (11, 11) of a square of side 100: each 0.6 of
/// the grid's spacing from the next and 10 from the square's sides.
Figure Cluster(int nTriangles) {
  Figure figure{Reversed(Shapes::Rect({50, 50}, {100, 100})), {}};
  const int side = static_cast<int>(std::ceil(std::sqrt(nTriangles)));
  const double cell = 1.0 / side;
  const auto at = [&](int i, double x, double y) {
    return Vector2(static_cast<float>(10 + (i % side + x) * cell), static_cast<float>(10 + (i / side + y) * cell));
  };
  for (int i = 0; i < nTriangles; ++i) figure.holes.push_back({at(i, 0.3, 0.3), at(i, 0.5, 0.7), at(i, 0.7, 0.3)});
  return figure;
}

/// A strip with a row of small triangles along its long bottom edge, each 0.5 from it and from the next.
Figure Row(int nTriangles) {
  const auto length = static_cast<float>(nTriangles);
  Figure figure{{{0, 0}, {length, 0}, {length, 10}, {0, 10}}, {}};
  for (int i = 0; i < nTriangles; ++i) {
    const auto x = static_cast<float>(i);
    figure.holes.push_back({{x + 0.25f, 0.5f}, {x + 0.5f, 1}, {x + 0.75f, 0.5f}});
  }
  return figure;
}

TEST(PolygonMath, CombineAllJoinsHolesCrowdedOrInARowAtAnySize) {
  for (const int nTriangles : {332, 3332, 33332}) {
    const double spacing = 1.0 / std::ceil(std::sqrt(nTriangles));
    const struct {
      Figure figure;
      float epsilon;
      double tree;
    } cases[] = {{Cluster(nTriangles), 2e-5f, (nTriangles - 1) * 0.6 * spacing + 10 + 0.3 * spacing},
                 {Row(nTriangles), 0.01f, (nTriangles - 1) * 0.5}};
    for (const auto& [figure, epsilon, tree] : cases) {
      double area = Area(figure.outline);
      double rings = Perimeter(figure.outline);
      for (const Polygon& hole : figure.holes) {
        area += Area(hole);
        rings += Perimeter(hole);
      }
      std::vector<Polygon> holes = figure.holes;
      const Polygon joined = CombineAll(figure.outline, holes, 0);
      EXPECT_NEAR(Area(joined), area, 1e-9 * area) << nTriangles;
      // The slits take the shortest ways, a new point on an edge standing up to a float step off it.
      EXPECT_NEAR(SlitsLength(figure, joined), tree, 4 * FloatStep(figure.outline) * nTriangles) << nTriangles;
      // Of some width, the slits take their width to either side, and the copies of their ends stand off the edges
      // beside them.
      const Polygon cut = CombineAll(figure.outline, holes, epsilon);
      EXPECT_TRUE(std::ranges::all_of(cut, [](const Vector2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }));
      EXPECT_LT(Area(cut), area) << nTriangles;
      EXPECT_GT(Area(cut), area - 2 * epsilon * (tree + rings)) << nTriangles;
    }
  }
}

/// Log-uniform.
double Between(double low, double high) {
  return low * std::pow(high / low, static_cast<double>(Random::Range(0.0f, 1.0f)));
}

struct Shape {
  std::vector<std::array<double, 2>> outline;
  std::vector<std::vector<std::array<double, 2>>> holes;
};

std::array<double, 2> Turned(double x, double y, double degrees) {
  const double angle = degrees * std::numbers::pi / 180;
  return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

/// A tilted square whose right wall has a column of triangles beside it, ending at one x, each a random gap from the
/// wall and from the next.
Shape HolesNearTheWall(double nearest) {
  Shape shape{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}};
  double bottom = Between(nearest, 1e-2);
  const double right = 10 - Between(nearest, 1e-2);
  for (int i = Random::Range(2, 6); i > 0 && bottom < 8; --i) {
    const double height = Random::Range(1.0f, 3.0f);
    const double top = std::min(bottom + height, 10 - Between(nearest, 1e-2));
    const double apex = Random::Value() < 0.5f ? bottom : top;
    shape.holes.push_back({{right, bottom}, {right, top}, {right - Random::Range(0.5f, 3.0f), apex}});
    bottom = top + Between(nearest, 1e-2);
  }
  const double tilt = Random::Range(0.0f, 90.0f);
  for (auto& point : shape.outline) point = Turned(point[0] - 5, point[1] - 5, tilt);
  for (auto& hole : shape.holes) {
    for (auto& point : hole) point = Turned(point[0] - 5, point[1] - 5, tilt);
  }
  return shape;
}

/// Teeth a random gap wider than the one or two holes in each of them.
Shape Comb(double nearest) {
  const int nTeeth = Random::Range(3, 8);
  const double height = Random::Range(3.0f, 8.0f);
  Shape shape{{{0, 0}, {2.0 * nTeeth - 1, 0}}, {}};
  for (int tooth = nTeeth - 1; tooth >= 0; --tooth) {
    const double left = 2.0 * tooth;
    shape.outline.insert(shape.outline.end(), {{left + 1, 1 + height}, {left, 1 + height}});
    if (tooth > 0) shape.outline.insert(shape.outline.end(), {{left, 1}, {left - 1, 1}});
    const double inLeft = left + Between(nearest, 1e-2);
    const double inRight = left + 1 - Between(nearest, 1e-2);
    const double inBottom = Between(nearest, 1e-2);
    const double inTop = 1 + height - Between(nearest, 1e-2);
    const double split = Random::Value() < 0.5f ? inTop : Random::Range(2.0f, static_cast<float>(height) - 1);
    shape.holes.push_back({{inLeft, inBottom}, {inLeft, split}, {inRight, split}, {inRight, inBottom}});
    if (split < inTop) {
      const double above = split + Between(nearest, 1e-2);
      shape.holes.push_back({{inLeft, above}, {inLeft, inTop}, {inRight, inTop}, {inRight, above}});
    }
  }
  return shape;
}

/// A strip wound twice round, with holes along it a random gap from its sides.
Shape Spiral(double nearest) {
  const auto radius = [](double angle) { return 2 + angle / std::numbers::pi; };
  const auto at = [](double r, double angle) { return std::array{r * std::cos(angle), r * std::sin(angle)}; };
  const int steps = 48;
  const double step = 4 * std::numbers::pi / steps;
  Shape shape;
  for (int i = 0; i <= steps; ++i) shape.outline.push_back(at(radius(i * step), i * step));
  for (int i = steps; i >= 0; --i) shape.outline.push_back(at(radius(i * step) - 1, i * step));
  for (int i = 1; i + 1 < steps; i += Random::Range(2, 5)) {
    const double inner = Between(nearest, 1e-2);
    const double outer = Between(nearest, 1e-2);
    const double from = i * step;
    const double to = (i + 1) * step;
    shape.holes.push_back({at(radius(from) - 1 + inner, from), at(radius(from) - outer, from),
                           at(radius(to) - outer, to), at(radius(to) - 1 + inner, to)});
  }
  return shape;
}

/// A square round two squares, every side of them a run of many points on one line, a random gap apart.
Shape CollinearRuns(double nearest) {
  const auto square = [](double left, double bottom, double side, int n) {
    std::vector<std::array<double, 2>> points;
    for (int edge = 0; edge < 4; ++edge) {
      for (int i = 0; i < n; ++i) {
        const double t = side * i / n;
        const std::array<std::array<double, 2>, 4> corners{{{left + t, bottom},
                                                            {left + side, bottom + t},
                                                            {left + side - t, bottom + side},
                                                            {left, bottom + side - t}}};
        points.push_back(corners[edge]);
      }
    }
    return points;
  };
  const int n = Random::Range(20, 100);
  const double gap = Between(10 * nearest, 1);
  const double side = (10 - 3 * gap) / 2;
  Shape shape{square(0, 0, 10, n), {}};
  for (const double left : {gap, 2 * gap + side}) {
    auto hole = square(left, gap, side, n / 4);
    std::ranges::reverse(hole);
    shape.holes.push_back(hole);
  }
  return shape;
}

/// Long thin triangles of random thickness and direction, one to a cell of a tilted square.
Shape Slivers(double nearest) {
  Shape shape{{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, {}};
  for (int cell = 0; cell < 9; ++cell) {
    const double length = Random::Range(1.0f, 2.5f);
    const double thickness = Between(10 * nearest, 1e-1);
    const double turn = Random::Range(0.0f, 360.0f);
    const double cx = (cell % 3 - 1) * 10.0 / 3;
    const double cy = (cell / 3 - 1) * 10.0 / 3;
    std::vector<std::array<double, 2>> hole;
    for (const auto& [x, y] :
         {std::array{-length / 2, 0.0}, {length / 2, 0.0}, {Random::Range(-0.5f, 0.5f), thickness}}) {
      const auto [tx, ty] = Turned(x, y, turn);
      hole.push_back({cx + tx, cy + ty});
    }
    shape.holes.push_back(hole);
  }
  return shape;
}

/// Two or three thin triangles side by side in a large one, nearly parallel, each with two sharp corners: its third
/// corner stands a random small distance off its long edge.
Shape Needles(double nearest) {
  Shape shape{{{0.8, -55.6}, {73.3, 19.2}, {-75.7, 52.8}}, {}};
  const double turn = Random::Range(0.0f, 360.0f);
  double along = 0;
  double across = 0;
  for (int i = Random::Range(2, 4); i > 0; --i) {
    const double length = Random::Range(8.0f, 25.0f);
    const double thickness = Between(10 * nearest, 1e-2);
    const double slant = turn + Random::Range(-1.0f, 1.0f);
    std::vector<std::array<double, 2>> hole;
    for (const auto& [x, y] : {std::array{0.0, 0.0}, {length, 0.0}, {Random::Range(0.3f, 0.7f) * length, thickness}}) {
      const auto [tx, ty] = Turned(x, y, slant);
      const auto [cx, cy] = Turned(along - length / 2, across, turn);
      hole.push_back({cx + tx, cy + ty});
    }
    shape.holes.push_back(hole);
    along += Random::Range(-3.0f, 3.0f);
    across += Random::Range(0.5f, 3.0f);
  }
  return shape;
}

/// A circle of many corners with a few small holes far apart, so that the shortest ways are many vertex spacings long.
Shape HolesFarApart(double) {
  Shape shape;
  for (int i = 0; i < 400; ++i) shape.outline.push_back(Turned(100, 0, 0.9 * i));
  for (int i = Random::Range(3, 7); i > 0; --i) {
    const auto [cx, cy] = Turned(Random::Range(0.0f, 75.0f), 0, Random::Range(0.0f, 360.0f));
    std::vector<std::array<double, 2>> hole;
    for (int k = 0; k < 6; ++k) {
      const auto [x, y] = Turned(Random::Range(2.0f, 6.0f), 0, 60.0 * k + Random::Range(0.0f, 30.0f));
      hole.push_back({cx + x, cy + y});
    }
    shape.holes.push_back(hole);
  }
  return shape;
}

/// In a random quarter turn, mirrored or not: exact, so that points on one line stay on it.
void TurnAndMirror(Shape& shape) {
  const int quarters = Random::Range(0, 4);
  const double mirror = Random::Value() < 0.5f ? -1 : 1;
  const auto turn = [&](std::array<double, 2>& point) {
    auto [x, y] = point;
    for (int i = 0; i < quarters; ++i) std::tie(x, y) = std::pair{-y, x};
    point = {mirror * x, y};
  };
  for (auto& point : shape.outline) turn(point);
  for (auto& hole : shape.holes) std::ranges::for_each(hole, turn);
}

/// A rectangle with a hole in each cell of a grid: a rectangle, or a triangle with a side on a line of the cell and
/// its third corner on the line across, so that the sides of many holes lie on the lines of their rows and columns.
/// The cells stand a random gap apart, some of them very near.
Shape GridOfCells(double nearest) {
  const auto lines = [&](int count) {
    std::vector<std::array<double, 2>> spans;
    double at = Between(nearest, 1);
    for (int i = 0; i < count; ++i) {
      const double end = at + Random::Range(0.2f, 3.0f);
      spans.push_back({at, end});
      at = end + (Random::Value() < 0.5f ? Between(nearest, 1e-2) : Random::Range(0.1f, 1.0f));
    }
    spans.push_back({at + Between(nearest, 1), 0});
    return spans;
  };
  const auto columns = lines(Random::Range(1, 5));
  const auto rows = lines(Random::Range(1, 5));
  const double width = columns.back()[0];
  const double height = rows.back()[0];
  Shape shape{{{0, 0}, {width, 0}, {width, height}, {0, height}}, {}};
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
      const auto [left, right] = columns[column];
      const auto [bottom, top] = rows[row];
      const std::array<std::array<double, 2>, 4> corners{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
      const int kind = Random::Range(0, 3);
      const int side = Random::Range(0, 4);
      std::vector<std::array<double, 2>> hole;
      if (kind == 0) {
        hole.assign(corners.begin(), corners.end());
      } else if (kind == 1) {
        for (int k = 1; k < 4; ++k) hole.push_back(corners[(side + k) % 4]);
      } else {
        // The third corner on the line across from the side, anywhere along it.
        const auto& [ax, ay] = corners[(side + 2) % 4];
        const auto& [bx, by] = corners[(side + 3) % 4];
        const double t = Random::Range(0.0f, 1.0f);
        hole = {corners[side], corners[(side + 1) % 4], {ax + t * (bx - ax), ay + t * (by - ay)}};
      }
      shape.holes.push_back(hole);
    }
  }
  TurnAndMirror(shape);
  return shape;
}

/// A small triangle or square in a cell of `side` from (x, y), a random margin inside it.
std::vector<std::array<double, 2>> SmallHole(double x, double y, double side, double nearest) {
  const double margin = std::min(Between(nearest, side / 4), side / 4);
  const double left = x + margin;
  const double right = x + side - margin;
  const double bottom = y + margin;
  const double top = y + side - margin;
  if (Random::Value() < 0.5f) return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  return {{left, bottom}, {right, bottom}, {left + Random::Range(0.0f, 1.0f) * (right - left), top}};
}

/// A square of side 10 with many small holes packed into a patch of it far smaller than their spacing would be were
/// they spread over it.
Shape Crowded(double nearest) {
  Shape shape{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}};
  const int columns = Random::Range(2, 7);
  const double cell = Between(1e-3, 0.1);
  const double x = Random::Range(0.1f, 9.0f);
  const double y = Random::Range(0.1f, 9.0f);
  for (int row = Random::Range(2, 7); row > 0; --row) {
    for (int column = 0; column < columns; ++column) {
      shape.holes.push_back(SmallHole(x + column * cell, y + row * cell, cell, nearest));
    }
  }
  TurnAndMirror(shape);
  return shape;
}

/// A long thin strip with a row of small holes along its long bottom edge, each a random gap from it and from the next.
Shape Lined(double nearest) {
  const double height = Random::Range(0.3f, 1.0f);
  const double side = Random::Range(0.05f, 0.2f);
  Shape shape{{{0, 0}, {10, 0}, {10, height}, {0, height}}, {}};
  for (double x = Between(nearest, 0.1); x + side < 10;) {
    shape.holes.push_back(SmallHole(x, Between(nearest, 0.05), side, nearest));
    x += side + Between(nearest, 0.1);
    if (shape.holes.size() == 60) break;
  }
  TurnAndMirror(shape);
  return shape;
}

/// A strip with a long thin notch cut into it from one end, and small holes lined along both its sides, each a random
/// gap from it: the notch's long edges pass between holes whose vertices share boxes.
Shape Notched(double nearest) {
  const double below = Random::Range(0.2f, 0.5f);
  const double above = below + Between(std::max(nearest, 1e-4), 0.05);
  const double end = Random::Range(0.1f, 1.0f);
  const double height = above + below;
  Shape shape{{{0, 0}, {10, 0}, {10, below}, {end, below}, {end, above}, {10, above}, {10, height}, {0, height}}, {}};
  const double side = Random::Range(0.02f, 0.1f);
  for (double x = end + Between(nearest, 0.05); x + side < 10 && shape.holes.size() < 60;) {
    const double gap = Between(nearest, 0.02);
    shape.holes.push_back(SmallHole(x, below - gap - side, side, nearest));
    shape.holes.push_back(SmallHole(x + Random::Range(0.0f, 0.5f) * side, above + gap, side, nearest));
    x += side + Between(nearest, 0.05);
  }
  TurnAndMirror(shape);
  return shape;
}

/// A square with small holes on a jittered lattice, their gaps anywhere between two doublings of the reach: the grid
/// over the vertices must find each hole's nearest neighbours as soon as they are within the reach.
Shape Lattice(double nearest) {
  Shape shape{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}};
  const int side = Random::Range(3, 9);
  const double pitch = 8.0 / side;
  const double size = pitch * Random::Range(0.2f, 0.6f);
  for (int column = 0; column < side; ++column) {
    for (int row = 0; row < side; ++row) {
      const double x = 1 + (column + Random::Range(-0.1f, 0.1f)) * pitch;
      const double y = 1 + (row + Random::Range(-0.1f, 0.1f)) * pitch;
      shape.holes.push_back(SmallHole(x, y, size, nearest));
    }
  }
  return shape;
}

/// A jagged star with holes in the cells of a three by three grid, as large wherever it stands.
Shape StarWithHoles(double) {
  const Figure figure = RandomFigure(Random::Range(0, 1 << 20), 1);
  const auto toShape = [](const Polygon& polygon) {
    std::vector<std::array<double, 2>> points;
    for (const Vector2& point : polygon) points.push_back({point.x, point.y});
    return points;
  };
  Shape shape{toShape(figure.outline), {}};
  for (const Polygon& hole : figure.holes) shape.holes.push_back(toShape(hole));
  return shape;
}

/// In floats at `offset`: the outline counter-clockwise and the holes clockwise.
Figure Placed(const Shape& shape, double scale, std::array<double, 2> offset) {
  const auto place = [&](const std::vector<std::array<double, 2>>& points, bool clockwise) {
    Polygon polygon;
    for (const auto& [x, y] : points) {
      polygon.emplace_back(static_cast<float>(offset[0] + scale * x), static_cast<float>(offset[1] + scale * y));
    }
    if ((Area(polygon) < 0) != clockwise) std::ranges::reverse(polygon);
    return polygon;
  };
  Figure figure{place(shape.outline, false), {}};
  for (const auto& hole : shape.holes) figure.holes.push_back(place(hole, true));
  return figure;
}

TEST(Triangulator, FiguresOfEveryKindAreTiledAtWidthsUpToAQuarterOfTheirGaps) {
  // Far from the origin most kinds grow, so that their gaps stay wider than the floats there allow.
  const struct {
    const char* name;
    Shape (*make)(double nearest);
    bool grows;
    int nSeeds = 12;
  } kinds[] = {{"holes near the wall", HolesNearTheWall, true},
               {"comb", Comb, true},
               {"spiral", Spiral, true},
               {"collinear runs", CollinearRuns, true},
               {"slivers", Slivers, true},
               // Only some slits end at a sharp corner across from a nearly parallel edge.
               {"needles", Needles, true, 150},
               {"holes far apart", HolesFarApart, true},
               // Only some slits run along the sides of both holes they join.
               {"grid of cells", GridOfCells, true, 60},
               {"crowded", Crowded, true},
               {"lined", Lined, true},
               {"lattice", Lattice, true},
               {"notched", Notched, true},
               {"star with holes", StarWithHoles, false}};
  int nValid = 0;
  int nTooNarrow = 0;
  for (const auto& [kind, make, grows, nSeeds] : kinds) {
    for (const double offset : {0.0, 1e4, 1e5, 1e6}) {
      for (int seed = 0; seed < nSeeds; ++seed) {
        Random::Seed(seed);
        const Shape shape = make(offset == 0 ? 1e-5 : 1e-3);
        const Figure figure =
            Placed(shape, offset == 0 || !grows ? 1 : offset / 100,
                   {Random::Value() < 0.5f ? offset : -offset, Random::Value() < 0.5f ? offset : -offset});
        if (!IsValid(figure)) continue;
        ++nValid;
        const auto what = [&] { return testing::Message() << kind << ", offset " << offset << ", seed " << seed; };
        // Rings that come within two float steps, and slits narrower than those, stop with an error.
        const float twoSteps = 2 * FloatStep(figure.outline);
        const Gaps gaps = GapsOf(figure);
        float quarter = static_cast<float>(gaps.smallest / 4);
        if (quarter > gaps.smallest / 4) quarter = std::nextafter(quarter, 0.0f);
        for (const float epsilon : {0.0f, quarter}) {
          if (gaps.betweenRings < twoSteps || (epsilon > 0 && quarter < twoSteps)) {
            std::vector<Polygon> holes = figure.holes;
            ASSERT_THROW(CombineAll(figure.outline, holes, epsilon), std::invalid_argument) << what();
            ++nTooNarrow;
            break;
          }
          ASSERT_TRUE(TilesWithItsHoles(figure, epsilon)) << what() << ", epsilon " << epsilon;
        }
        if (gaps.betweenRings >= twoSteps) {
          // The slits take the shortest ways, a new point on an edge standing up to a float step off it.
          std::vector<Polygon> holes = figure.holes;
          const double slits = SlitsLength(figure, CombineAll(figure.outline, holes, 0));
          ASSERT_NEAR(slits, ShortestTreeLength(figure), 4 * twoSteps * static_cast<double>(holes.size())) << what();
        }
        if (quarter < twoSteps) continue;
        std::vector<Polygon> holes = figure.holes;
        ASSERT_THROW(CombineAll(figure.outline, holes, quarter * 1.001f), std::invalid_argument) << what();
        for (const float epsilon : {twoSteps, static_cast<float>(Between(twoSteps, quarter))}) {
          ASSERT_TRUE(TilesWithItsHoles(figure, epsilon)) << what() << ", epsilon " << epsilon;
        }
      }
    }
  }
  // Most figures hold, and of those most leave room for a slit.
  EXPECT_GT(nValid, 200);
  EXPECT_LT(nTooNarrow, nValid / 4);
}

/// Jagged lobes in the dark cells of a checkerboard, joined in a random tree in which two lobes touch at the corner
/// that their cells share: one ring that passes each such corner twice, going over from lobe to lobe. Some lobes hold
/// a hole in their middle.
Shape TouchingLobes() {
  constexpr int side = 4;
  constexpr double size = 4;
  // Corner q of a cell, counter-clockwise from its top right, and the cell across it.
  constexpr std::array<std::array<int, 2>, 4> across{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  struct Lobe {
    int column;
    int row;
    std::array<int, 4> children{-1, -1, -1, -1};
    std::array<bool, 4> touches{};
    std::vector<std::array<double, 2>> points;
    /// Where corner q stands in `points`.
    std::array<std::size_t, 4> corners{};
  };
  std::vector<Lobe> lobes;
  std::vector<int> lobeAt(side * side, -1);
  const int row = Random::Range(0, side);
  lobes.push_back({2 * Random::Range(0, side / 2) + row % 2, row});
  lobeAt[lobes[0].row * side + lobes[0].column] = 0;
  const std::size_t nLobes = static_cast<std::size_t>(Random::Range(2, 9));
  for (std::vector<int> path{0}; !path.empty() && lobes.size() < nLobes;) {
    const Lobe& current = lobes[path.back()];
    std::vector<int> open;
    for (int q = 0; q < 4; ++q) {
      const int column = current.column + across[q][0];
      const int row = current.row + across[q][1];
      if (column >= 0 && column < side && row >= 0 && row < side && lobeAt[row * side + column] < 0) open.push_back(q);
    }
    if (open.empty()) {
      path.pop_back();
      continue;
    }
    const int q = open[Random::Range(0, static_cast<int>(open.size()))];
    const int child = static_cast<int>(lobes.size());
    lobes.push_back({current.column + across[q][0], current.row + across[q][1]});
    Lobe& parent = lobes[path.back()];
    parent.children[q] = child;
    parent.touches[q] = lobes[child].touches[(q + 2) % 4] = true;
    lobeAt[lobes[child].row * side + lobes[child].column] = child;
    path.push_back(child);
  }
  Shape shape;
  for (Lobe& lobe : lobes) {
    const double cx = (lobe.column + 0.5) * size;
    const double cy = (lobe.row + 0.5) * size;
    for (int q = 0; q < 4; ++q) {
      // A corner that touches no other lobe is pulled in.
      const double pull = lobe.touches[q] ? 1 : Random::Range(0.5f, 0.9f);
      lobe.corners[q] = lobe.points.size();
      lobe.points.push_back({cx + pull * across[q][0] * size / 2, cy + pull * across[q][1] * size / 2});
      for (int k = Random::Range(0, 4); k > 0; --k) {
        const double angle = (45 + 90 * q + 90.0 * (4 - k) / 4) * std::numbers::pi / 180;
        const double reach = size / 2 / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
        const double r = Random::Range(0.35f, 0.95f) * reach;
        lobe.points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
      }
    }
    if (Random::Value() < 0.5f) {
      std::vector<std::array<double, 2>> hole;
      for (int k = 0, n = Random::Range(3, 7); k < n; ++k)
        hole.push_back(Turned(Random::Range(0.2f, 0.5f), 0, -360.0 * k / n));
      for (auto& [x, y] : hole) x += cx, y += cy;
      shape.holes.push_back(hole);
    }
  }
  // Round each lobe from the corner where it touches its parent, and over each child at the corner where it touches
  // that child and back.
  const auto walk = [&](const auto& self, int index, int from, bool first) -> void {
    const Lobe& lobe = lobes[index];
    const std::size_t n = lobe.points.size();
    for (std::size_t i = first ? 0 : 1; i < n; ++i) {
      const std::size_t at = (lobe.corners[from] + i) % n;
      shape.outline.push_back(lobe.points[at]);
      for (int q = 0; q < 4; ++q) {
        if (lobe.corners[q] != at || lobe.children[q] < 0) continue;
        self(self, lobe.children[q], (q + 2) % 4, false);
        shape.outline.push_back(lobe.points[at]);
      }
    }
  };
  walk(walk, 0, Random::Range(0, 4), true);
  TurnAndMirror(shape);
  return shape;
}

TEST(Triangulator, RingsThatTouchThemselvesAtVerticesAreTiled) {
  for (int seed = 0; seed < 200; ++seed) {
    Random::Seed(seed);
    const Shape shape = TouchingLobes();
    for (const double offset : {0.0, 1e5}) {
      const Figure figure =
          Placed(shape, offset == 0 ? 1 : offset / 100,
                 {Random::Value() < 0.5f ? offset : -offset, Random::Value() < 0.5f ? offset : -offset});
      const auto what = [&] { return testing::Message() << "seed " << seed << ", offset " << offset; };
      Polygon outline = figure.outline;
      std::ranges::rotate(outline, outline.begin() + Random::Range(0, static_cast<int>(outline.size())));
      ASSERT_TRUE(TilesItsArea(outline)) << what();
      ASSERT_TRUE(TilesItsArea(Reversed(outline))) << what();
      // Slits of no width are the only ones that the touching corners leave room for.
      ASSERT_TRUE(TilesWithItsHoles(figure, 0)) << what();
      std::vector<Polygon> holes = figure.holes;
      ASSERT_THROW(CombineAll(figure.outline, holes, 1e-3f), std::invalid_argument) << what();
    }
  }
}

TEST(Triangulator, MeshesFaceOutward) {
  Mesh mesh;
  CreateMesh3D(square, mesh, 2);
  ASSERT_EQ(mesh.Normals().size(), 16u);
  EXPECT_EQ(mesh.Triangles().size(), 36u);
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(10, 10, 2));
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(mesh.Normals()[i], Near(Axis::back));
    EXPECT_THAT(mesh.Normals()[4 + i], Near(Axis::forward));
    for (const int wall : {8, 12}) EXPECT_LT(Angle(mesh.Normals()[wall + i], Vector3(square[i] - 5.0f, 0)), 45);
  }

  CreateMesh(Shapes::Rect({}, Vector2(0.001f)), mesh);
  EXPECT_EQ(mesh.Triangles().size(), 6u);
  ASSERT_EQ(mesh.Normals().size(), 4u);
  for (const Vector3& normal : mesh.Normals()) EXPECT_THAT(normal, Near(Axis::back));
}

TEST(Shapes, OutlinesRunClockwise) {
  EXPECT_THAT(Shapes::Circle(Vector2(5, 0), 1, 4), IsOutline({{5, 1}, {6, 0}, {5, -1}, {4, 0}}));
  EXPECT_THAT(Shapes::CircleLoop(Vector3(0, 0, 7), 1, 3),
              ElementsAre(Near({0, 1, 7}), Near({0, -1, 7}), Near({0, 1, 7})));
  EXPECT_THAT(Shapes::Rect({1, 0}, {2, 4}), IsOutline({{0, 2}, {2, 2}, {2, -2}, {0, -2}}));
  EXPECT_THAT(Shapes::Capsule({1, 0}, {3, 0}, 1, 3), IsOutline({{1, -1}, {0, 0}, {1, 1}, {3, 1}, {4, 0}, {3, -1}}));
}

TEST(Shapes, DegenerateOutlines) {
  EXPECT_EQ(Shapes::Capsule({1, 1}, {1, 1}, 1, 3), Shapes::Circle(Vector2(1, 1), 1, 6));
  EXPECT_THAT(Shapes::Capsule({0, 0}, {2, 0}, 1, 1), IsOutline({{0, -1}, {2, -1}}));
  EXPECT_THAT(Shapes::Circle(Vector2(0), 1, 0), ElementsAre());
  EXPECT_THROW(Shapes::CircleLoop(Vector2(0), 1, 0), std::logic_error);
}

}  // namespace
