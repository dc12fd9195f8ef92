/*
 * Checks closest points, line and segment crossings, circle hits and the search for crossings in a
 * set of segments. The first group pins single calls with hand-worked figures, including parallel,
 * touching and zero-length input. The second runs one table through both the pair test and the
 * sweep, then compares the sweep with the all-pairs search on seeded random segments.
 */
#include <vector>

#include "pelkolib/math/line_math.h"
#include "pelkolib/math/segment_intersections.h"
#include "platform/core/random.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace Pelko::PelkoLib::Math;
using namespace LineMath;
using test::Near;
using Points = std::vector<Vector2>;

TEST(LineMath, ClosestPoints) {
  const Vector3 start(0, 0, 0), end(10, 0, 0);
  EXPECT_EQ(GetClosestPointOnLine({15, 3, 1}, start, end), Vector3(15, 0, 0));
  EXPECT_EQ(GetClosestPointOnLineSegment({5, 1, 2}, start, end), Vector3(5, 0, 0));
  EXPECT_EQ(GetClosestPointOnLineSegment({15, 3, 1}, start, end), end);
  EXPECT_EQ(GetClosestPointOnLineSegment({-2, 0, 0}, start, end), start);
  EXPECT_EQ(GetClosestPointOnLineSegment({1, 2, 3}, end, end), end);
}

TEST(LineMath, EndsCountOnlyForTheTestThatFindsThePoint) {
  Vector2 point;
  EXPECT_TRUE(AreLineSegmentsIntersecting({0, 0}, {2, 0}, {1, -1}, {1, 3}, false));
  // The segments touch at (2, 0), an end of the first. This call rejects the touch, while
  // FindLineSegmentIntersection below accepts the same pair and returns the point.
  EXPECT_FALSE(AreLineSegmentsIntersecting({0, 0}, {2, 0}, {2, -1}, {2, 1}, true));
  EXPECT_FALSE(AreLineSegmentsIntersecting({0, 0}, {2, 0}, {1, 0}, {3, 0}, true));
  EXPECT_TRUE(FindLineSegmentIntersection(Line2D({0, 0}, {2, 0}), Line2D({2, -1}, {2, 1}), point));
  EXPECT_EQ(point, Vector2(2, 0));
}

TEST(LineMath, LinesMayMeetWhereSegmentsDoNot) {
  bool lines = false, segments = true;
  Vector2 point, close1, close2;
  // The lines y = 0 and x = 3 cross at (3, 0), which neither segment reaches. The close points are
  // the segment ends nearest to it.
  FindLineIntersection({0, 0}, {2, 0}, {3, 1}, {3, 3}, lines, segments, point, close1, close2);
  EXPECT_TRUE(lines && !segments);
  EXPECT_EQ((Points{point, close1, close2}), (Points{{3, 0}, {2, 0}, {3, 1}}));

  // Gap 0 puts both segments on one line: the lines count as meeting, but without a single
  // crossing the points are NaN. The segment flag is false although they share x from 1 to 2.
  for (const float gap : {0.0f, 1.0f}) {
    FindLineIntersection({0, 0}, {2, 0}, {1, gap}, {3, gap}, lines, segments, point, close1, close2);
    EXPECT_EQ(lines, gap == 0);
    EXPECT_FALSE(segments);
    EXPECT_TRUE(std::isnan(point.x) && std::isnan(close1.x) && std::isnan(close2.x));
    EXPECT_EQ(FindLineIntersection({0, 0}, {2, 0}, {1, gap}, {3, gap}, point), lines);
  }
}

TEST(LineMath, Circles) {
  struct Case {
    Vector2 p1, p2;
    Points ofLine, ofSegment;
  };
  // The circle has centre (2, 0) and radius 1. The hit further along the direction comes first; if
  // the segment reaches just the nearer one, that takes the first slot. A segment wholly inside
  // has no hits.
  const Case cases[] = {
      {{0, 0}, {4, 0}, {{3, 0}, {1, 0}}, {{3, 0}, {1, 0}}},
      {{2, 0}, {4, 0}, {{3, 0}, {1, 0}}, {{3, 0}}},
      {{0, 0}, {2, 0}, {{3, 0}, {1, 0}}, {{1, 0}}},
      {{2, 0}, {2.5f, 0}, {{3, 0}, {1, 0}}, {}},
      {{0, 1}, {4, 1}, {{2, 1}}, {{2, 1}}},
      {{0, 1}, {1, 1}, {{2, 1}}, {}},
      {{0, 2}, {4, 2}, {}, {}},
      {{1, 0}, {1, 0}, {}, {}},
  };
  for (const Case& c : cases) {
    const auto found = [&](auto find) {
      Points points(2);
      points.resize(find({2, 0}, 1, c.p1, c.p2, points[0], points[1]));
      return points;
    };
    EXPECT_EQ(found(FindLineCircleIntersections), c.ofLine) << &c - cases;
    EXPECT_EQ(found(FindLineSegmentCircleIntersections), c.ofSegment) << &c - cases;
    EXPECT_EQ(AreLineSegmentCircleIntersecting({2, 0}, 1, c.p1, c.p2), !c.ofSegment.empty());
  }
}

TEST(SegmentIntersections, AnEndCountsExactlyWhenItLiesOnTheOtherSegment) {
  struct Case {
    const char* what;
    Line2D a, b;
    Points expected;
  };
  // An end 0.00005 short of a vertical still counts, and the point reported is that end, not x =
  // 2.
  const Case cases[] = {
      {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, {{1, 1}}},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {}},
      {"apart on one line", {{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}, {}},
      {"end on the other's line only", {{3, 3}, {0, 9}}, {{0, 0}, {1, 1}}, {}},
      {"end on a vertical, from the left", {{0, 1}, {2, 1}}, {{2, 0}, {2, 3}}, {{2, 1}}},
      {"end on a vertical, from the right", {{4, 1}, {2, 1}}, {{2, 0}, {2, 3}}, {{2, 1}}},
      {"just short of a vertical", {{0, 1}, {1.99995f, 1}}, {{2, 0}, {2, 3}}, {{1.99995f, 1}}},
      {"one within the other", {{1, 1}, {2, 2}}, {{0, 0}, {6, 6}}, {{1, 1}, {2, 2}}},
  };
  for (const auto& [what, a, b, expected] : cases) {
    SCOPED_TRACE(what);
    for (const std::vector<Line2D>& lines : {std::vector{a, b}, std::vector{b, a}}) {
      // The stale point must be gone after the call, even when nothing is found.
      Points found{{9, 9}};
      EXPECT_EQ(IsLinesIntersecting(lines[0].p1, lines[0].p2, lines[1].p1, lines[1].p2, found), !expected.empty());
      EXPECT_EQ(found, expected);
      EXPECT_EQ(SweepLineAlgorithm(lines), expected);
    }
  }
}

TEST(SegmentIntersections, RoundingDoesNotJoinStretchesOfOneLine) {
  std::vector<Line2D> dashes;
  const auto onLine = [](int step) { return Vector2(0.3f, 0.1f) + Vector2(0.7f, 0.31f) * static_cast<float>(step); };
  // The first dash ends at (1, 0.41) and the next starts at (1.7, 0.72). Rounded ends stray off
  // the common line, which must not create crossings.
  for (int i = 0; i < 60; i += 2) dashes.emplace_back(onLine(i), onLine(i + 1));
  EXPECT_THAT(FindLineSegmentIntersectionsN(dashes), testing::IsEmpty());
}

TEST(SegmentIntersections, SweepPassesOverSegmentsWithoutAPlace) {
  // NaN has no order among the other x values, so these segments must be left out without
  // disturbing the crossing of the other two.
  const std::vector<Line2D> lines{{{NAN, 0}, {1, 5}}, {{0, 0}, {2, 2}}, {{1, 5}, {NAN, 0}}, {{0, 2}, {2, 0}}};
  EXPECT_EQ(SweepLineAlgorithm(lines), (Points{{1, 1}}));
  EXPECT_EQ(SweepLineAlgorithm({}), Points());
}

TEST(SegmentIntersections, SweepFindsWhatAllPairsFind) {
  // Four columns make many ends share an x, and many segments vertical.
  for (const bool inColumns : {false, true}) {
    for (int seed = 0; seed < 30; ++seed) {
      Random::Seed(seed);
      const auto point = [&] {
        // Braces evaluate left to right, so x is drawn before y and a seed's segments do not
        // depend on the compiler.
        return Vector2{inColumns ? static_cast<float>(Random::Range(0, 4)) : Random::Range(0.0f, 3.0f),
                       Random::Value()};
      };
      std::vector<Line2D> lines(25);
      for (Line2D& line : lines) line = {point(), point()};

      const Points swept = SweepLineAlgorithm(lines);
      const Points allPairs = FindLineSegmentIntersectionsN(lines);
      // Without this, two empty results would pass the checks below.
      ASSERT_GT(swept.size(), 10u);
      // The all-pairs list holds two entries for each point the sweep reports.
      ASSERT_EQ(allPairs.size(), 2 * swept.size()) << seed;
      // Two verticals that overlap have no one crossing: each reports its own ends.
      for (const Vector2& found : swept) ASSERT_THAT(allPairs, testing::Contains(found)) << seed;
      if (inColumns) continue;
      for (const Vector2& found : allPairs) ASSERT_THAT(swept, testing::Contains(Near(found, 1e-3f))) << seed;
    }
  }
}

}  // namespace
