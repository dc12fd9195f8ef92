#include <algorithm>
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

/// Triangles that overlap or stray outside add up to too much, and missing ones to too little.
testing::AssertionResult TilesItsArea(const Polygon& outline, float area, float tolerance = 1e-2f) {
  const std::vector<int> indices = Triangulate(outline);
  float sum = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const float clockwiseArea =
        -SignedArea(Polygon{outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]});
    if (clockwiseArea < -1e-4f) return testing::AssertionFailure() << "a triangle faces backward";
    sum += clockwiseArea;
  }
  if (std::abs(sum - area) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the triangles add up to " << sum << ", not " << area;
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

TEST(PolygonMath, CombineCutsASlitToTheHole) {
  const Polygon hole{{6, 4}, {4, 4}, {4, 6}, {6, 6}};
  for (const float epsilon : {0.0f, 0.01f}) {
    const Vector2 aside = Normalized(Vector2(-6, 4)) * epsilon;
    EXPECT_THAT(Combine(square, hole, epsilon),
                IsOutline({square[0], square[1], square[2] - aside, hole[0] - aside, hole[1], hole[2], hole[3],
                           hole[0] + aside, square[2] + aside, square[3]}));
  }
  EXPECT_THROW(Combine(square, {}, 0), std::out_of_range);
  EXPECT_THROW(Combine({}, hole, 0), std::out_of_range);
  EXPECT_THROW(Combine(square, Shapes::Rect({15, 5}, {1, 1}), 0), std::invalid_argument);
}

TEST(PolygonMath, TheSlitEndsAtAVertexInSight) {
  const Polygon hole{{0, 0}, {-1, -1}, {-1, 1}};
  struct Case {
    const char* what;
    Polygon outline;
    Vector2 end;
  };
  const Case cases[] = {
      {"far outline", {{-500, 500}, {-500, -500}, {500, -500}, {600, 500}}, {600, 500}},
      {"corner on the ray", {{-5, 5}, {-5, -5}, {5, 0}}, {5, 0}},
      {"spike in the way", {{-5, -5}, {20, -5}, {21, 20}, {9, 20}, {8, 3}, {7, 20}, {-5, 20}}, {8, 3}},
      {"nearer spike behind a long one",
       {{-5, -5}, {20, -5}, {21, 20}, {7, 20}, {6, 4}, {5, 20}, {1, 3}, {15, 1}, {-5, 2}},
       {15, 1}},
      {"thin crack", {{-5, -4}, {15, -4}, {15, 16}, {5.001f, 16}, {5, 1}, {4.999f, 16}, {-5, 16}}, {5, 1}},
  };
  for (const auto& [what, outline, end] : cases) {
    const Polygon combined = Combine(outline, hole, 0);
    EXPECT_EQ(std::ranges::count(combined, end), 2) << what;
    EXPECT_TRUE(TilesItsArea(combined, SignedArea(outline) - 1)) << what;
  }
}

TEST(PolygonMath, SlitsThatMeetAtOneVertexLeaveTheNextHoleAVertexInSight) {
  // Here the last hole's ray meets a slit whose end is hidden by the offset side of another slit to the same vertex.
  const Polygon outline{{16, 10}, {-5, 10}, {-14, -6}, {2, -12}};
  std::vector<Polygon> holes;
  for (const Vector2& c : Polygon{{3.2f, -4.8f}, {4.1f, 3.7f}, {-1.3f, 5.1f}, {-1.1f, 0.2f}, {0.1f, -3.5f}}) {
    holes.push_back({c + Vector2(-0.5f, 0.5f), c + Vector2(0.5f, 0), c + Vector2(-0.5f, -0.5f)});
  }
  const Polygon combined = CombineAll(outline, holes, 0.01f);
  EXPECT_NEAR(SignedArea(combined), SignedArea(outline) - 2.5f, 1);
  EXPECT_TRUE(TilesItsArea(combined, SignedArea(combined)));
}

TEST(PolygonMath, CombineAllSortsTheHolesFromRightToLeft) {
  std::vector<Polygon> holes;
  for (const float x : {3.0f, 7.0f, 5.0f}) holes.push_back(Shapes::Rect({x, 5}, {1, 1}));
  const std::vector expected{holes[1], holes[2], holes[0]};
  EXPECT_TRUE(TilesItsArea(CombineAll(square, holes, 0), 97));
  EXPECT_EQ(holes, expected);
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

TEST(Triangulator, GivesUpOnWhatIsNoSimplePolygon) {
  EXPECT_THAT(Triangulate({}), ElementsAre());
  EXPECT_THAT(Triangulate(Polygon{{0, 0}, {1, 1}, {2, 2}}), ElementsAre());
  EXPECT_THAT(Triangulate(Polygon{{0, 0}, {2, 2}, {2, 0}, {0, 2}}), testing::SizeIs(3));
}

TEST(Triangulator, RandomPolygonsAddUpToTheirArea) {
  for (int seed = 0; seed < 300; ++seed) {
    Random::Seed(seed);
    const Polygon star = RandomStar({}, 1, 10, Random::Range(3, 40));
    ASSERT_TRUE(TilesItsArea(seed % 2 == 0 ? star : Reversed(star), SignedArea(star))) << seed;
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
    ASSERT_TRUE(TilesItsArea(skyline, -SignedArea(skyline))) << seed;
  }
}

TEST(Triangulator, RandomPolygonsWithHolesAddUpToTheirArea) {
  for (int seed = 0; seed < 300; ++seed) {
    Random::Seed(seed);
    const Polygon star = RandomStar({}, 8, 20, Random::Range(10, 40));
    float area = SignedArea(star);
    std::vector<Polygon> holes;
    for (int cell = 0; cell < 9; ++cell) {
      if (Random::Value() < 0.4f) continue;
      const Vector2 center = Vector2(cell % 3 - 1, cell / 3 - 1) * 3.0f;
      holes.push_back(Reversed(RandomStar(center, 0.4f, 1.4f, Random::Range(3, 9))));
      area += SignedArea(holes.back());
    }
    ASSERT_TRUE(TilesItsArea(CombineAll(star, holes, 0), area)) << seed;
    const Polygon slit = CombineAll(star, holes, 0.001f);
    ASSERT_NEAR(SignedArea(slit), area, 0.3f) << seed;
    ASSERT_TRUE(TilesItsArea(slit, SignedArea(slit))) << seed;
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
