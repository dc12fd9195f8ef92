/*
 * Builds tube meshes along point paths and checks their geometry, index layout, texture
 * coordinates and error handling. PathThrough turns points into a path with its derived data, and
 * Tube hands that path, its settings and itself as the output mesh to one of three generator calls
 * chosen by Kind. The path must be updated before a build, because the generators read the derived
 * data and reject a path whose points no longer match it.
 */
#include "pelkolib/tube_mesh/math_utils.h"
#include "pelkolib/tube_mesh/pipe_mesh_generator.h"
#include "pelkolib/tube_mesh/pipe_mesh_generator_flat.h"
#include "support/matchers.h"
#include "support/mesh_checks.h"

namespace {

using namespace platform;
using namespace Pelko::LineRenderer3D;
using namespace testing;
using test::Near;

enum class Kind { FlatCaps, RoundCaps, Faceted };
constexpr Kind allKinds[] = {Kind::FlatCaps, Kind::RoundCaps, Kind::Faceted};

PathData PathThrough(std::vector<Vector3> points) {
  PathData path{std::move(points)};
  path.UpdateData();
  return path;
}

// The generators live as long as the mesh, so building twice with one Tube also exercises whatever
// they keep between builds.
struct Tube : MeshData {
  void Build(Kind kind, const PathData& path) {
    if (kind == Kind::FlatCaps) smooth.CreatePipeFlatEnded(path, *this, settings);
    if (kind == Kind::RoundCaps) smooth.CreateMeshSmoothEnded(path, *this, settings);
    if (kind == Kind::Faceted) faceted.CreatePipeFlatEnded(path, *this, settings);
  }

  // Steps back from a loop's first vertex along its normal. This needs a unit normal, an unswollen
  // radius and vertexPerLoop vertices per loop, so it suits the smooth pipe's own loops but not
  // round caps, whose normals are as long as the radius.
  Vector3 LoopCenter(int loop) const {
    const int i = loop * settings.vertexPerLoop;
    return vertices[i] - normals[i] * settings.radius;
  }

  // Copies a run of indices without a bounds check; the whole run must lie inside triangles.
  std::vector<int> Indices(int first, int count) const { return {&triangles[first], &triangles[first] + count}; }

  PipeMeshSettings settings;
  PipeMeshGenerator smooth;
  PipeMeshGeneratorFlat faceted;
};

const PathData unitPath = PathThrough({{0, 0, 0}, {1, 0, 0}});

TEST(TubePath, StartsWithAFixedUpAndMeasuresItsSegments) {
  EXPECT_THAT(unitPath.loopRotations[0] * Axis::up, Near(Axis::down));
  EXPECT_THAT(PathThrough({{}, {0, 0, 1}}).loopRotations[0] * Axis::up, Near(Axis::down));

  PathData path = PathThrough({{}, {0, 2, 0}, {3, 2, 0}});
  EXPECT_THAT(path.loopRotations[0] * Axis::up, Near(Axis::forward));
  EXPECT_THAT(path.forwards, ElementsAre(Axis::up, Axis::right));
  // With one point left, UpdateData keeps the earlier lengths 2 and 3 and their total.
  path.positions.resize(1);
  path.UpdateData();
  EXPECT_THAT(path.lengths, ElementsAre(2, 3));
  EXPECT_EQ(path.totalLength, 5);
}

TEST(TubePath, NeverTwistsWhicheverWayItStarts) {
  for (const Vector3& start : {Axis::right, Axis::left, Axis::up, Axis::down, Axis::forward, Axis::back}) {
    const PathData path = PathThrough({-start, {}, {1, 2, 0}, {1, 3, -2}, {-2, 3, -3}});
    for (std::size_t i = 1; i < path.forwards.size(); ++i) {
      EXPECT_THAT(path.loopRotations[i] * Axis::forward, Near(path.forwards[i]));
      // Turning a loop from one direction to the next takes at least the angle between the two.
      // Equality therefore shows that no roll about the tube's axis was added.
      EXPECT_NEAR(Angle(path.loopRotations[i - 1], path.loopRotations[i]),
                  Angle(path.forwards[i - 1], path.forwards[i]), 0.01f);
    }
  }
}

TEST(TubePath, BezierTakesEachHandleAfterItsEnd) {
  // At t = 0.25 the cubic weights times 64 are 27, 27, 9 and 1. The 27 in y marks the second
  // argument as the start's handle, the 1 in x the third as the end, and the 9 in z the fourth as
  // the end's handle.
  EXPECT_THAT(MathUtils::CalculateBezier({}, {0, 64, 0}, {64, 0, 0}, {0, 0, 64}, 0.25f), Near({1, 27, 9}));
}

TEST(WidthCurve, FallsSmoothlyFromTheNearestCentre) {
  WidthCurve curve;
  curve.swellLenght = 0.1f;
  curve.swellAmount = 0.2f;
  EXPECT_EQ(curve.Evaluate(0.5f), 0);
  curve.points = {0.5f, 0.38f};
  // At 0.575 the distance is 0.075, a quarter of the swell length from its edge, and 0.2 * 2 *
  // 0.25² = 0.025, where a straight slope would give 0.05. At 0.45 both centres are in reach, but
  // the nearer one alone counts.
  for (const auto& [t, extra] : {std::pair{0.5f, 0.2f}, {0.45f, 0.1f}, {0.575f, 0.025f}, {0.6f, 0}, {0.38f, 0.2f}}) {
    EXPECT_NEAR(curve.Evaluate(t), extra, 1e-5f) << t;
  }
  // A zero length must give no swell even at a centre, where distance over length would be 0 / 0.
  curve.swellLenght = 0;
  EXPECT_EQ(curve.Evaluate(0.5f), 0);
}

TEST(Tube, IsClosedFacesOutAndHasItsSizes) {
  struct Case {
    Kind kind;
    int nPoints, nCornerLoops;
    std::size_t nVertices, nIndices;
  };
  // With 10 vertices per loop, a flat pipe of two loops has 20 vertices plus 11 for each cap, 42
  // in all. Facets share no vertices between segments: each segment takes 40, so two segments and
  // the caps make 102.
  const Case cases[] = {{Kind::FlatCaps, 2, 1, 42, 120},   {Kind::FlatCaps, 3, 0, 42, 120},
                        {Kind::RoundCaps, 2, 1, 100, 540}, {Kind::RoundCaps, 3, 3, 130, 720},
                        {Kind::Faceted, 2, 1, 62, 120},    {Kind::Faceted, 3, 1, 102, 180},
                        {Kind::Faceted, 3, 2, 142, 240}};
  // The last vertex of a loop repeats the first to close the texture seam, so 10 vertices give a
  // nine-sided cross-section.
  const float crossSection = 4.5f * 0.25f * 0.25f * std::sin(2 * pi / 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Tube tube;
    tube.settings.nCornerLoops = c.nCornerLoops;
    tube.Build(c.kind, c.nPoints == 2 ? unitPath : PathThrough({{}, {0.5f, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(tube.vertices.size(), c.nVertices);
    EXPECT_EQ(tube.triangles.size(), c.nIndices);
    EXPECT_EQ(test::CountFacesAgainstNormals(tube.vertices, tube.normals, tube.triangles), 0);
    // The two round caps are stacks of frustums that hold as much as 0.3097 more of the pipe would.
    const float length = c.kind == Kind::RoundCaps ? 1.3097f : 1;
    EXPECT_NEAR(test::EnclosedVolume(tube.vertices, tube.triangles), crossSection * length, 1e-4f);
  }
}

TEST(Tube, LaysOutLoopsAndFlatCaps) {
  Tube tube;
  tube.settings.vertexPerLoop = 5;
  tube.settings.lengthToUV = 1.25f;
  tube.settings.angleOffset = 20;
  tube.Build(Kind::FlatCaps, unitPath);

  // The smooth generator ignores angleOffset: the normals stay on the axes in spite of the 20
  // degrees.
  EXPECT_THAT(
      std::vector(&tube.normals[0], &tube.normals[5]),
      ElementsAre(Near(Axis::forward), Near(Axis::down), Near(Axis::back), Near(Axis::up), Near(Axis::forward)));
  EXPECT_THAT(tube.vertices[5], Near({1, 0, 0.25f}));
  EXPECT_EQ(tube.uvs[6], Vector2(0.75f, 0.25f));
  EXPECT_THAT(tube.Indices(0, 6), ElementsAre(0, 1, 5, 1, 6, 5));

  // Vertices 10 to 14 repeat the end loop with cap normals and 15 is the cap's centre; 16 to 21 do
  // the same for the start. The two fans wind in opposite ways so that both face outwards.
  EXPECT_EQ(tube.vertices[11], tube.vertices[6]);
  EXPECT_THAT(tube.uvs[11], Near(Vector2(0.5f, 1.25f)));
  EXPECT_EQ(tube.vertices[15], Axis::right);
  EXPECT_EQ(tube.normals[15], Axis::right);
  EXPECT_EQ(tube.normals[21], Axis::left);
  EXPECT_THAT(tube.Indices(30, 3), ElementsAre(15, 10, 11));
  EXPECT_THAT(tube.Indices(45, 3), ElementsAre(21, 17, 16));
}

TEST(Tube, RoundCapsLieOnSpheresAndCarryTheTextureOn) {
  Tube tube;
  tube.settings.lengthToUV = 1;
  tube.Build(Kind::RoundCaps, unitPath);
  // The first 20 vertices are the pipe, the next 40 the start cap and the last 40 the end cap.
  for (int i = 20; i < 100; ++i) {
    EXPECT_THAT(tube.vertices[i] - tube.normals[i], Near(i < 60 ? Vector3() : Axis::right));
    EXPECT_NEAR(Length(tube.normals[i]), 0.25f, 1e-5f);
  }
  EXPECT_NEAR(tube.vertices[20].x, -0.25f * 0.578125f, 1e-6f);
  EXPECT_THAT(tube.vertices[99], Near({1.25f, 0, 0}));
  EXPECT_NEAR(tube.uvs[50].y, 0, 1e-5f);
  // A cap adds a quarter circle of radius 0.25, or pi / 8, to the texture length. The start cap's
  // tip is at 0, so the pipe begins at pi / 8 and the far tip lies at 1 + 2 * pi / 8.
  EXPECT_NEAR(tube.uvs[0].y, pi / 8, 1e-5f);
  EXPECT_NEAR(tube.uvs[99].y, 1 + pi / 4, 1e-5f);
}

TEST(Tube, CutsCornersWhileTurningEvenly) {
  const PathData path = PathThrough({{}, {2, 0, 0}, {2, 2, 0}});
  Tube tube;
  tube.settings.nCornerLoops = 5;
  tube.settings.lengthToUV = 0.1f;
  tube.Build(Kind::FlatCaps, path);
  // The loops start one radius before the corner and end one radius after it. Their centres follow
  // the two legs 0.125 apart, while the 90 degree turn is split into four steps of 22.5.
  const Vector3 centers[] = {{1.75f, 0, 0}, {1.875f, 0, 0}, {2, 0, 0}, {2, 0.125f, 0}, {2, 0.25f, 0}};
  for (int k = 0; k < 5; ++k) {
    const int first = (k + 1) * 10;
    EXPECT_THAT(tube.LoopCenter(k + 1), Near(centers[k]));
    EXPECT_THAT(Normalized(Cross(tube.normals[first], tube.normals[first + 1])),
                Near(Euler(0, 0, 22.5f * k) * Axis::right));
    EXPECT_NEAR(tube.uvs[first].y, 0.175f + 0.0125f * k, 1e-5f);
  }

  // Vertex 2 of loop 3, the middle of the five corner loops. A single corner loop must land in the
  // same place, where it is loop 1 and the vertex is 12.
  const Vector3 onTheCorner = tube.vertices[32];
  tube.settings.nCornerLoops = 1;
  tube.Build(Kind::FlatCaps, path);
  EXPECT_THAT(tube.vertices[12], Near(onTheCorner));
}

TEST(Tube, BulgesOnlyWhenSmoothWithSeveralCornerLoops) {
  const auto widest = [](Kind kind, int nCornerLoops) {
    Tube tube;
    tube.settings.nCornerLoops = nCornerLoops;
    tube.settings.widthCurve.points = {0.5f};
    tube.settings.widthCurve.swellLenght = 0.1f;
    tube.settings.widthCurve.swellAmount = 0.2f;
    tube.Build(kind, PathThrough({{}, {2, 0, 0}, {4, 0, 0}}));
    return *std::ranges::max_element(tube.vertices, {}, [](const Vector3& v) { return v.z; });
  };
  // The middle corner loop lies at x = 2, half of the length 4, and so gets the full swell: 0.25 +
  // 0.2 = 0.45.
  EXPECT_THAT(widest(Kind::FlatCaps, 3), Near({2, 0, 0.45f}));
  EXPECT_NEAR(widest(Kind::RoundCaps, 3).x, 1.75f, 1e-5f) << "the start cap counts toward a loop's place";
  EXPECT_NEAR(widest(Kind::FlatCaps, 1).z, 0.25f, 1e-5f);
  EXPECT_NEAR(widest(Kind::Faceted, 3).z, 0.25f, 1e-5f);
}

TEST(Tube, FacetsCarryTheirOwnNormalsAndTurnByTheOffset) {
  for (const int vertexPerLoop : {10, 7}) {
    Tube tube;
    tube.settings.vertexPerLoop = vertexPerLoop;
    tube.settings.angleOffset = 20;
    tube.Build(Kind::Faceted, PathThrough({{}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_THAT(tube.vertices[0], Near(AngleAxis(20, Axis::right) * Vector3(0, 0, 0.25f)));
    for (std::size_t i = 0; i < tube.triangles.size(); i += 3) {
      const auto corner = [&](int k) { return tube.vertices[tube.triangles[i + k]]; };
      const Vector3 front = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
      // A triangle without area has no front to compare with.
      if (front == Vector3()) continue;
      for (int k = 0; k < 3; ++k) EXPECT_THAT(tube.normals[tube.triangles[i + k]], Near(front));
    }
  }
}

TEST(Tube, DoesNotDependOnWhatWasBuiltBefore) {
  struct Step {
    Kind kind;
    int nPoints, vertexPerLoop;
  };
  // Each has 62 vertices, but not the same triangles or loops.
  Tube reused;
  // Equal vertex counts matter: a generator that refreshed its buffers only when the count changed
  // would pass on stale triangles here.
  for (const Step step :
       {Step{Kind::Faceted, 2, 10}, {Kind::FlatCaps, 4, 10}, {Kind::FlatCaps, 2, 15}, {Kind::FlatCaps, 10, 5}}) {
    std::vector<Vector3> points;
    for (int i = 0; i < step.nPoints; ++i) points.emplace_back(i, i % 2, 0);
    Tube fresh;
    for (Tube* tube : {&reused, &fresh}) {
      tube->settings.vertexPerLoop = step.vertexPerLoop;
      tube->Build(step.kind, PathThrough(points));
    }
    ASSERT_EQ(fresh.vertices.size(), 62u);
    EXPECT_EQ(reused.vertices, fresh.vertices);
    EXPECT_EQ(reused.triangles, fresh.triangles);
  }
}

TEST(Tube, StaysFiniteOnRepeatedPointsAndReversals) {
  const Vector3 a(1, 2, 3);
  const Vector3 b(1, 0, 3);
  // These cover a path with no length at all, repeats at the start, in the middle and at the end,
  // and a turn straight back.
  for (const auto& points : {std::vector{a, a, a}, {a, a, b}, {a, b, b, a}, {a, b, b}}) {
    for (const Kind kind : allKinds) {
      Tube tube;
      tube.settings.nCornerLoops = 4;
      tube.settings.widthCurve.points = {0};
      tube.settings.widthCurve.swellLenght = 0.5f;
      tube.Build(kind, PathThrough(points));
      EXPECT_THAT(tube.vertices, Each(Near(a, 3)));
      // Round caps have normals shorter than 1, so this checks an upper limit and that none is
      // zero.
      EXPECT_THAT(tube.normals, Each(AllOf(Near(Vector3(), 1.001f), Ne(Vector3()))));
    }
  }
}

TEST(Tube, RejectsBadSettingsAndStalePathsUntouched) {
  PathData stale = unitPath;
  stale.positions.emplace_back(2, 0, 0);
  for (const Kind kind : allKinds) {
    Tube tube;
    EXPECT_THROW(tube.Build(kind, stale), std::invalid_argument);
    EXPECT_THROW(tube.Build(kind, {}), std::invalid_argument);
    // Each assignment resets the other settings to their defaults, so one bad value at a time
    // causes the throw.
    tube.settings = {.vertexPerLoop = 1};
    EXPECT_THROW(tube.Build(kind, unitPath), std::invalid_argument);
    tube.settings = {.nCornerLoops = -1};
    EXPECT_THROW(tube.Build(kind, unitPath), std::invalid_argument);
    // Two loops of 2^30 vertices already exceed the range of a 32-bit int index.
    tube.settings = {.vertexPerLoop = 1 << 30};
    EXPECT_THROW(tube.Build(kind, unitPath), std::length_error);
    EXPECT_THAT(tube.vertices, IsEmpty());
  }
}

}  // namespace
