// What simulation uses of the renderer, none of which needs a display.
#include <array>

#include "platform/input/device.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace platform {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;

class CameraTest : public test::EngineFixture {
 protected:
  Camera& AddCamera(const char* tag = "MainCamera") {
    SceneObject& object = Scene::Create();
    Camera& camera = object.Add<Camera>();
    object.tag = tag;
    return camera;
  }
};

TEST_F(CameraTest, MainIsTheFirstRunningOneWithTheTag) {
  AddCamera("Untagged");
  EXPECT_FALSE(Camera::Main());
  const Ref<Camera> first = AddCamera();
  const Ref<Camera> second = AddCamera();
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  Scene::DestroyNow(second->GetObject());
  // The first camera still exists but is switched off, so it does not count.
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeft) {
  Device::Get().screenWidth = 200;
  Device::Get().screenHeight = 100;
  Camera& camera = AddCamera();
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.fieldOfView = 90;
  // A field of view of 90 gives a half height of 10 at distance 10, and the aspect of 2 makes the
  // half width 20, so the lower left corner is (-20, -10, 0).
  EXPECT_THAT(camera.ViewportToWorldPoint({0, 0, 10}), Near({-20, -10, 0}));
  // (10, 5) is half-way from the centre to the upper right corner: 0.75 * 200 = 150 and 0.75 * 100
  // = 75. The third number is the distance in front of the camera.
  EXPECT_THAT(camera.WorldToScreenPoint({10, 5, 0}), Near({150, 75, 10}));
  camera.orthographic = true;
  EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 3}), Near({10, 5, -7}));
}

TEST_F(CameraTest, RaysPlanesAndProjectionAgreeAndAllocateNothing) {
  Camera& camera = AddCamera();
  camera.GetTransform().SetPose({1, 2, -9}, Euler(20, -30, 10));
  camera.GetTransform().SetLocalScale({2, 3, 4});
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    // On a screen of 540 by 960 this is (0.25, 0.75) in the viewport, and (-0.5, 0.5) in clip
    // space after the division by w.
    const Ray ray = camera.ScreenPointToRay({135, 720});
    EXPECT_THAT(camera.WorldToViewportPoint(ray.origin), Near({0.25f, 0.75f, camera.nearPlane}));
    const Vector4 clip = camera.GetView().worldToClip * Vector4(ray.GetPoint(7), 1);
    EXPECT_THAT(Vector2(clip) / clip.w, Near(Vector2(-0.5f, 0.5f)));

    std::array<Plane, 6> planes;
    EXPECT_EQ(test::CountAllocations([&] { Camera::Main()->GetFrustumPlanes(planes); }), 0u);
    // One point for each plane, in the order in which GetFrustumPlanes fills them: left, right,
    // bottom, top, near, far. The planes face inwards, so a point in view has a positive distance
    // to each.
    const Vector3 onPlane[] = {{0, 0.3f, 5}, {1, 0.3f, 5}, {0.3f, 0, 5}, {0.3f, 1, 5}, {0, 0, 0.3f}, {0, 0, 1000}};
    for (std::size_t i = 0; i < planes.size(); ++i) {
      EXPECT_NEAR(planes[i].SignedDistance(camera.ViewportToWorldPoint(onPlane[i])), 0, 0.01f) << i;
      EXPECT_GT(planes[i].SignedDistance(ray.GetPoint(7)), 0) << i;
    }
  }
}

using MeshTest = test::EngineFixture;

TEST_F(MeshTest, RefillsWithoutAllocatingAndKeepsItsBoundsAndSubMeshes) {
  std::vector<Vector3> vertices{{1, 1, 1}, {1, 3, 1}, {2, 1, 1}, {2, 3, 5}};
  Mesh mesh;
  const auto fill = [&] {
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetTriangles(std::array{0, 1, 2});
    mesh.AddSubMesh(std::array{2, 1, 3});
  };
  fill();
  EXPECT_THAT(mesh.GetBounds().Min(), Near({1, 1, 1}));
  vertices[0].x = -4;
  // The lambda holds the vertices by reference, so this refill takes in the moved one, and the
  // mesh has to reuse the memory it had before Clear. In x the bounds now run from -4 to 2, which
  // is 6.
  EXPECT_EQ(test::CountAllocations(fill), 0u);
  EXPECT_THAT(mesh.GetBounds().size, Near({6, 2, 4}));
  EXPECT_THAT(mesh.Triangles(1), ElementsAre(2, 1, 3));
  EXPECT_THROW(mesh.Triangles(2), std::out_of_range);

  // Reads from the index storage that the same call replaces, so the indices must not be lost on
  // the way.
  mesh.SetTriangles(mesh.Triangles(1));
  EXPECT_THAT(mesh.Triangles(), ElementsAre(2, 1, 3));
}

TEST_F(MeshTest, GeneratedShapesHaveTheirSizeFaceOutwardsAndLeaveNoGaps) {
  struct Case {
    // Starts with the value of "type"; the loop writes the key in front of it and the closing
    // braces behind.
    std::string mesh;
    Vector3 size;
    float areaFromFront;
  };
  // The front area is that of the outline: with radius 0.5 the four corners lose 1 of the 6 and
  // get back pi / 4. A radius of 9 is cut to half the side, which makes a circle of radius 1 and
  // area pi.
  const Case cases[] = {
      {R"("SlabMesh", "size": [3, 2])", {3, 2, 0}, 6},
      {R"("SlabMesh", "size": [3, 2], "depth": 1)", {3, 2, 1}, 6},
      {R"("SlabMesh", "size": [3, 2], "depth": 1, "bevel": 0.3)", {3, 2, 1}, 6},
      {R"("SlabMesh", "size": [3, 2], "depth": 1, "radius": 0.5, "bevel": 0.2)", {3, 2, 1}, 5 + pi / 4},
      {R"("SlabMesh", "size": [2, 2], "depth": 1, "radius": 9, "bevel": 9)", {2, 2, 1}, pi},
      {R"("LatheMesh", "profile": [[0, 0], [1, 0], [1, 0], [0, 3]])", {2, 3, 2}, 3},
      {R"("PrimitiveMesh", "shape": "Sphere")", {1, 1, 1}, pi / 4},
      {R"("PrimitiveMesh", "shape": "Capsule")", {1, 2, 1}, 1 + pi / 4},
      {R"("PrimitiveMesh", "shape": "Cylinder")", {1, 2, 1}, 2},
      {R"("PrimitiveMesh", "shape": "Cube")", {1, 1, 1}, 1},
      {R"("PrimitiveMesh", "shape": "Plane")", {10, 0, 10}, 0},
      {R"("PrimitiveMesh", "shape": "Quad")", {1, 1, 0}, 1},
  };
  for (const auto& [json, size, areaFromFront] : cases) {
    SCOPED_TRACE(json);
    ASSERT_TRUE(LoadScene(R"({"behaviours": {"MeshFilter": {"mesh": {"type": )" + json + "}}}}"));
    const Mesh& mesh = *Scene::FindFirst<MeshFilter>()->sharedMesh;
    EXPECT_THAT(mesh.GetBounds().size, Near(size));

    float area = 0;
    for (std::span<const int> rest = mesh.Triangles(); !rest.empty(); rest = rest.subspan(3)) {
      const auto corner = [&](int i) { return mesh.Vertices()[rest[i]]; };
      const Vector3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0));
      // Triangles that face -z, where the viewer is, add their area as seen from the front. For
      // these convex shapes the sum equals the outline; a gap makes it smaller and an overlap
      // larger.
      area += std::max(-facing.z, 0.0f) / 2;
      // Zero is allowed, because a flat shape has its centre in its own plane.
      ASSERT_GE(Dot(facing, corner(0) - mesh.GetBounds().center), 0);
      // Also fails for a triangle of zero area, such as the doubled point of the lathe profile
      // could leave.
      for (const int index : rest.first(3)) ASSERT_GT(Dot(facing, mesh.Normals()[index]), 0);
    }
    EXPECT_NEAR(area, areaFromFront, 0.02f * areaFromFront);
  }
}

TEST_F(MeshTest, FilesWithImpossibleSettingsAreRejected) {
  const std::pair<std::string, const char*> cases[] = {
      {R"("MeshFilter": {"mesh": {"type": "SlabMesh", "size": [0, 1]}})", "size must be positive"},
      {R"("MeshFilter": {"mesh": {"type": "SlabMesh", "cornerSegments": 0}})", "cornerSegments"},
      {R"("MeshFilter": {"mesh": {"type": "LatheMesh", "profile": [[1, 1]]}})", "two points"},
      {R"("Camera": {"nearPlane": 0})", "nearPlane"},
      {R"("ParticleSystem": {"lifetime": 0})", "lifetime"},
      {R"("ParticleSystem": {"burst": 2147483647, "maxParticles": 2147483647})", "maxParticles"},
  };
  for (const auto& [behaviour, message] : cases) {
    EXPECT_FALSE(LoadScene(R"({"behaviours": {)" + behaviour + "}}"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(message)));
  }
}

TEST_F(MeshTest, PrimitiveObjectsShareTheirMeshAndCollide) {
  const SceneObject& cube = CreatePrimitive(Primitive::Cube);
  EXPECT_EQ(cube.name, "Cube");
  EXPECT_TRUE(cube.Get<BoxCollider>());
  EXPECT_EQ(cube.Get<MeshFilter>()->sharedMesh, CreatePrimitive(Primitive::Cube).Get<MeshFilter>()->sharedMesh);
}

TEST_F(MeshTest, ABakedPoseBlendsTheBonesAndKeepsOnlyTheObjectsScale) {
  SceneObject& body = Scene::Create();
  Transform& arm = Scene::Create("Arm", body.GetTransform()).GetTransform();
  auto& renderer = body.Add<SkinnedMeshRenderer>();
  renderer.bones = {body.GetTransform(), arm};
  SkinnedMesh& skin = *(renderer.sharedMesh = std::make_shared<SkinnedMesh>());
  skin.SetVertices(std::vector<Vector3>(2, Axis::right));
  skin.bindPoses.resize(2);
  skin.influences.resize(2);
  skin.influences[0] = {{{1, 1}}};
  skin.influences[1] = {{{0, 0.5f}, {1, 0.5f}}};
  body.GetTransform().SetPose({5, 6, 7}, Euler(0, 40, 0));
  body.GetTransform().SetLocalScale(Vector3(2));
  arm.SetLocalRotation(Euler(0, 0, 90));

  Mesh baked;
  renderer.BakeMesh(baked);
  // The arm turns (1, 0, 0) into (0, 1, 0), and the object's scale doubles that. The second vertex
  // is half of each bone, (0.5, 0.5, 0), doubled to (1, 1, 0). The object's position and its turn
  // of 40 degrees are left out.
  EXPECT_THAT(baked.Vertices(), ElementsAre(Near({0, 2, 0}), Near({1, 1, 0})));
  renderer.bones.pop_back();
  // The influences still name bone 1, which is gone.
  EXPECT_THROW(renderer.BakeMesh(baked), std::out_of_range);
}

using MaterialTest = test::EngineFixture;

TEST_F(MaterialTest, AnOwnMaterialChangesNoOtherRenderer) {
  const int fullness = PropertyId("_Fullness");
  ASSERT_TRUE(LoadScene(R"({"behaviours": {"MeshRenderer": {"material": {"shader": "Bar", "fullness": 0.25}}}})"));
  MeshRenderer& original = *Scene::FindFirst<MeshRenderer>();
  const MeshRenderer& early = *Scene::Clone(original.GetObject()).Get<MeshRenderer>();
  EXPECT_EQ(early.SharedMaterial(), original.SharedMaterial());

  original.OwnMaterial().SetFloat(fullness, 0.5f);
  const MeshRenderer& late = *Scene::Clone(original.GetObject()).Get<MeshRenderer>();
  // The own material exists by now and is changed in place. That the late clone keeps 0.5 shows
  // that cloning gave it a copy.
  EXPECT_EQ(test::CountAllocations([&] { original.OwnMaterial().SetFloat(fullness, 1); }), 0u);
  EXPECT_EQ(early.SharedMaterial()->GetFloat(fullness), 0.25f);
  EXPECT_EQ(late.SharedMaterial()->GetFloat(fullness), 0.5f);
  EXPECT_THROW(original.OwnMaterial().SetColor(fullness, Colors::red), std::invalid_argument);

  // Setting a shared material drops the own one, so the next OwnMaterial copies anew: fullness is
  // 0.25 again and not 1.
  original.SetSharedMaterial(early.SharedMaterial());
  original.OwnMaterial().color = Colors::red;
  EXPECT_EQ(original.SharedMaterial()->fullness, 0.25f);
  EXPECT_EQ(early.SharedMaterial()->GetColor(PropertyId("_Color")), Colors::white);
}

using ParticleTest = test::EngineFixture;

TEST_F(ParticleTest, ABurstDiesAwayAndReplaysWhenTheObjectIsReused) {
  ASSERT_TRUE(LoadScene(R"({"behaviours": {"ParticleSystem": {"burst": 12, "lifetime": 0.5}}})"));
  ParticleSystem& system = *Scene::FindFirst<ParticleSystem>();
  RunFrames(16);
  EXPECT_TRUE(system.Particles().empty());
  for (int use = 0; use < 2; ++use) {
    // On the second use the earlier particles are only two frames old, so exactly 12 means that
    // they were dropped and not added to.
    system.GetObject().SetActive(false);
    system.GetObject().SetActive(true);
    RunFrames(2);
    ASSERT_EQ(system.Particles().size(), 12u);
    EXPECT_GT(Length(system.Particles().front().position), 0);
  }
}

TEST_F(ParticleTest, TheSwitchStopsTheRateButNotEmit) {
  ASSERT_TRUE(LoadScene(R"({"behaviours": {"ParticleSystem": {"rate": 10, "lifetime": 99, "maxParticles": 15}}})"));
  ParticleSystem& system = *Scene::FindFirst<ParticleSystem>();
  RunFrames(31);
  system.emitting = false;
  RunFrames(30);
  // At 10 a second the first 31 frames make 10; the 30 after the switch add none, and a lifetime
  // of 99 loses none.
  EXPECT_EQ(system.Particles().size(), 10u);

  system.startColor = Colors::red;
  system.Emit(50);
  // Under maxParticles there is room for only 5 of the 50. They go to the back and take the new
  // colour, while the earlier ones keep theirs.
  ASSERT_EQ(system.Particles().size(), 15u);
  EXPECT_EQ(system.Particles().front().color, Colors::white);
  EXPECT_EQ(system.Particles().back().color, Colors::red);
}

using GizmoTest = test::EngineFixture;

struct Sketcher final : Behaviour {
  void OnDrawGizmos() override {
    Gizmos::SetColor(Colors::red);
    Gizmos::DrawLine({}, Axis::up);
  }
  // Sets no colour, so red left over from the other hook would show.
  void OnDrawGizmosSelected() override { Gizmos::DrawWireSphere({}, 2); }
};

TEST_F(GizmoTest, EachHookStartsAfreshAndOnlyTheSelectionDrawsMore) {
  Scene::Create().Add<Sketcher>();
  SceneObject& parent = Scene::Create();
  Scene::Create("Child", parent.GetTransform()).Add<Sketcher>();
  EXPECT_EQ(DrawGizmos().size(), 2u);

  const std::span<const Gizmo> drawn = DrawGizmos(parent);
  // A line from each of the two sketchers, then the sphere of the child, which counts as selected
  // with its parent.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].color, Colors::red);
  EXPECT_EQ(drawn[2].kind, Gizmo::Kind::WireSphere);
  EXPECT_EQ(drawn[2].color, Colors::white);
}

TEST_F(GizmoTest, DebugLinesLastTheirDuration) {
  DebugLines::Draw({}, Axis::up, Colors::red);
  DebugLines::Draw({}, Axis::up, Colors::blue, 0.25f);
  RunFrames(2, 0.1f);
  // The red line has no duration and is gone by now; the blue one's 0.25 outlasts two frames of
  // 0.1 but not three.
  ASSERT_EQ(DebugLines::Drawn().size(), 1u);
  EXPECT_EQ(DebugLines::Drawn().front().color, Colors::blue);
  RunFrames(1, 0.1f);
  EXPECT_TRUE(DebugLines::Drawn().empty());
}

}  // namespace
}  // namespace platform
