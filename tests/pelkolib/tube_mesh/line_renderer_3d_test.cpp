/*
 * Drives a tube-drawing component through loaded scenes and checks the mesh, colliders, gizmos and
 * pixels that come out. The fixture writes a template with a two-point path; Load puts it into the
 * scene with the fields a test wants, and Rebuild swaps the path and calls UpdateMesh. Tube and
 * Shown look up the component and its mesh in the current scene, so a successful load has to come
 * first.
 */
#include "pelkolib/tube_mesh/line_renderer_3d.h"

#include "pelkolib/register_types.h"
#include "platform/physics/colliders.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"
#include "support/test_display.h"

namespace {

using namespace platform;
using namespace testing;
using Pelko::LineRenderer3D::LineRenderer3D;
using test::Near;

class LineRenderer3DTest : public test::EngineFixture {
 protected:
  LineRenderer3DTest() {
    PelkoLib::RegisterTypes();
    WriteAsset("Tube", R"({"behaviours": {"MeshFilter": {}, "MeshRenderer": {"material": {"color": "#FF8020"}},
      "LineRenderer3D": {"meshFilter": ".", "pathData.positions": [[0, 0, 0], [1, 0, 0]]}}})");
  }

  // The doubled braces are fmt escapes for single ones. Since fields becomes the whole value of
  // LineRenderer3D, callers pass a complete JSON object, "{}" for the defaults. The place at z = 5
  // tells local results from world results.
  bool Load(std::string_view fields) {
    return LoadScene(fmt::format(
        R"({{"template": "Tube", "position": [0, 0, 5], "behaviours": {{"LineRenderer3D": {}}}}})", fields));
  }

  static LineRenderer3D& Tube() { return *Scene::FindFirst<LineRenderer3D>(); }
  static std::shared_ptr<Mesh> Shown() { return Tube().meshFilter->sharedMesh; }

  // The points lie on the x axis from 0 on, so Rebuild(5, 2) gives x = 0, 2, 4, 6, 8: four
  // segments of length 2.
  static void Rebuild(int nPoints, float spacing = 1) {
    Tube().pathData.positions.clear();
    for (int i = 0; i < nPoints; ++i) Tube().pathData.positions.emplace_back(i * spacing, 0, 0);
    Tube().UpdateMesh();
  }
};

TEST_F(LineRenderer3DTest, BuildsOnCreationWithTheChosenGenerator) {
  for (const auto& [fields, nVertices] : {std::pair{"{}", 62u},
                                          {R"({"capType": "Smooth"})", 62u},
                                          {R"({"pipeType": "Smooth"})", 42u},
                                          {R"({"pipeType": 0, "capType": 0})", 100u}}) {
    ASSERT_TRUE(Load(fields));
    EXPECT_EQ(Shown()->Vertices().size(), nVertices) << fields;
  }
  // The scene still holds the last case of the loop, so 100 vertices are due again, but in a mesh
  // that the clone does not share.
  const auto clonesFilter = Scene::Clone(Tube().GetObject()).Get<MeshFilter>();
  EXPECT_NE(clonesFilter->sharedMesh, Shown());
  EXPECT_EQ(clonesFilter->sharedMesh->Vertices().size(), 100u);
}

TEST_F(LineRenderer3DTest, RefillsOneMeshAndIgnoresShortPaths) {
  ASSERT_TRUE(Load(R"({"generateOnAwake": false, "markDynamic": true})"));
  EXPECT_EQ(Shown(), nullptr);
  Rebuild(2);
  const std::shared_ptr<Mesh> mesh = Shown();
  EXPECT_TRUE(mesh->IsDynamic());
  Rebuild(4);
  // One point makes no segment, so the mesh of the four points before it stays, 3 long from x = 0
  // to x = 3.
  Rebuild(1);
  EXPECT_EQ(Shown(), mesh);
  EXPECT_NEAR(mesh->GetBounds().size.x, 3, 1e-5f);
}

TEST_F(LineRenderer3DTest, RebuildingAllocatesNothingWhileBulgesComeAndGo) {
  for (const std::string_view cap : {"Flat", "Smooth"}) {
    ASSERT_TRUE(Load(fmt::format(R"({{"pipeType": "Smooth", "capType": "{}",
      "pipeMeshSettings": {{"nCornerLoops": 3, "widthCurve": {{"points": [], "swellLenght": 0.1}}}}}})",
                                 cap)));
    Rebuild(16);
    LineRenderer3D& tube = *Scene::Clone(Tube().GetObject()).Get<LineRenderer3D>();
    // The path keeps its 16 points while the number of bulges changes, 0 included. The resize is
    // part of what is counted, so it may not reach the heap either.
    const auto animate = [&] {
      for (const int nBulges : {1, 4, 0, 2}) {
        tube.pipeMeshSettings.widthCurve.points.resize(nBulges, 0.5f);
        tube.pathData.positions[7].y += 0.1f;
        tube.UpdateMesh();
      }
    };
    EXPECT_EQ(test::CountAllocations(animate), 0u);
  }
}

TEST_F(LineRenderer3DTest, ReusesCapsulesAndAddsOneMeshCollider) {
  ASSERT_TRUE(Load(R"({"colliderType": "CapsuleCollider"})"));
  // Holds the function and not its result, so every capsules() asks the scene anew.
  const auto capsules = Scene::FindAll<CapsuleCollider>;
  Rebuild(5);
  const auto made = capsules();
  ASSERT_THAT(made, SizeIs(4));
  Rebuild(3);
  EXPECT_THAT(capsules(), ElementsAre(made[0], made[1]));
  Rebuild(5, 2);
  EXPECT_EQ(capsules(), made);
  // The fourth segment runs from x = 6 to x = 8, hence the centre at 7, and z = 5 comes from the
  // place that Load gives the tube.
  EXPECT_THAT(made[3]->WorldBounds().center, Near({7, 0, 5}));
  EXPECT_THAT(made[3]->WorldBounds().size, Near({2.25f, 0.5f, 0.5f}));

  using enum LineRenderer3D::ColliderType;
  // MeshCollider comes twice to show that a second update adds no second collider. None leaves
  // what is there, so the four capsules of the step before it remain.
  for (const auto& [type, nCapsules] :
       {std::pair{MeshCollider, 0}, {MeshCollider, 0}, {CapsuleCollider, 4}, {None, 4}}) {
    Tube().colliderType = type;
    Tube().UpdateMesh();
    EXPECT_THAT(capsules(), SizeIs(nCapsules));
    // The qualified name is needed because the using enum above makes plain MeshCollider an
    // enumerator here.
    EXPECT_THAT(Scene::FindAll<platform::MeshCollider>(), SizeIs(1));
  }
  EXPECT_EQ(Scene::FindFirst<platform::MeshCollider>()->GetMesh(), Shown());

  // Takes the capsules away behind the component's back; the next update has to make new ones
  // instead of reusing dead references.
  Scene::DestroyNow(Scene::Find("Colliders"));
  Tube().colliderType = CapsuleCollider;
  Rebuild(3);
  EXPECT_THAT(capsules(), SizeIs(2));
}

TEST_F(LineRenderer3DTest, ReportsUnknownTypesAndBadSettings) {
  ASSERT_TRUE(Load("{}"));
  Tube().pipeType = static_cast<LineRenderer3D::PipeType>(7);
  Tube().colliderType = static_cast<LineRenderer3D::ColliderType>(7);
  Rebuild(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Not implemented", "Not implemented"));
  // 62 is the count from creation with two points: an unknown pipe type leaves the old mesh in
  // place although the path now has three.
  EXPECT_EQ(Shown()->Vertices().size(), 62u);

  EXPECT_FALSE(Load(R"({"pipeMeshSettings.vertexPerLoop": 1})"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("vertexPerLoop")));
}

TEST_F(LineRenderer3DTest, GizmosShowThePathInTheWorld) {
  ASSERT_TRUE(Load("{}"));
  const std::span<const Gizmo> drawn = DrawGizmos();
  ASSERT_EQ(drawn.size(), 3u);
  // The path ends at (1, 0, 0) in the tube's own space, and the tube stands at (0, 0, 5).
  EXPECT_EQ(drawn[0].end, Vector3(1, 0, 5));
  EXPECT_EQ(drawn[2].radius, 0.05f);
  EXPECT_EQ(drawn[2].color, (Color{1, 0, 1, 1}));
}

TEST_F(LineRenderer3DTest, ShowsItsBulgeAndCapsInThePicture) {
  WriteAsset("Cable", R"({"template": "Tube", "set": {":LineRenderer3D.pathData.positions":
      [[0, 3, 0], [0.3, 2, 0], [0, 1, 0], [0, 0, 0], [0, -1, 0], [0.3, -2, 0], [0, -3, -1]]},
    "behaviours": {"LineRenderer3D": {"pipeType": "Smooth", "pipeMeshSettings": {"nCornerLoops": 3,
      "widthCurve": {"points": [0.5], "swellLenght": 0.15, "swellAmount": 0.3}}}}})");
  ASSERT_TRUE(LoadScene(R"({"children": [
    {"tag": "MainCamera", "position": [0, 0, -10],
     "behaviours": {"Camera": {"orthographic": true, "backgroundColor": "#000000"}}},
    {"template": "Cable", "position": [-1.6, 0, 0]},
    {"template": "Cable", "set": {":LineRenderer3D.capType": "Smooth"}},
    {"template": "Cable", "position": [1.6, 0, 0], "set": {":LineRenderer3D.pipeType": "Flat"}}]})"));
  test::TestDisplay display;
  const PixelTexture picture = display.Shoot();
  // The background is black, so any red above 0 means that a tube covers the point.
  const auto red = [&](float x, float y) { return test::PixelAt(picture, {x, y, 0}).r; };
  for (const float x : {-1.6f, 0.0f, 1.6f}) {
    EXPECT_GT(red(x, -1), 0.9f) << "the side toward the camera is lit";
    // The sample lies beside the middle of the path, where the bulge at 0.5 widens the tube. The
    // two smooth pipes reach it; the flat one at x = 1.6 does not.
    EXPECT_EQ(red(x + 0.35f, 0.3f) > 0, x < 1) << "bulge at " << x;
    // The path starts at y = 3 and moves 0.3 sideways per unit of height. Carried on 0.15 above
    // its start it is about 0.045 to the left, which is where a round cap shows.
    EXPECT_EQ(red(x - 0.04f, 3.15f) > 0, x == 0) << "round cap at " << x;
  }
}

}  // namespace
