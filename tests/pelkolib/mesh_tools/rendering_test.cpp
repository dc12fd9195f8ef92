/*
 * Compares pixels to check texture copying, resizing and the drawing of prefabs without
 * instantiating them. The texture tests push a small gradient through render targets and also
 * watch which target is left active or pooled. The prefab tests write two templates as assets,
 * take a real clone's picture as the reference and hold the renderer's draws against it, or count
 * the gizmos it draws to see which parts it has collected.
 */
#include "pelkolib/debug/debug_objects.h"
#include "pelkolib/mesh_tools/prefab_renderer.h"
#include "pelkolib/mesh_tools/texture_utils.h"
#include "platform/assets/resources.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/raw_image.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"
#include "support/test_display.h"

namespace {

using namespace platform;
using namespace testing;
using namespace PelkoLib::Utils;
using test::IsColor;
using test::Near;

// Walks the size of the first picture, so the second must be at least as large. The tolerance
// covers the four channels together: 0.02 is about five steps of an 8-bit channel.
int CountDifferences(const PixelTexture& a, const PixelTexture& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
      if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a) > 0.02f) ++count;
    }
  }
  return count;
}

class TextureUtilsTest : public test::EngineFixture {
 protected:
  TextureUtilsTest() {
    for (int y = 0; y < 2; ++y) {
      // Red and alpha change along x and green along y, so a mirrored, flipped or alpha-less copy
      // cannot match.
      for (int x = 0; x < 4; ++x) source->SetPixel(x, y, {x * 0.2f, y * 0.8f, 1, 1 - x * 0.2f});
    }
  }

  test::TestDisplay display;
  const std::shared_ptr<PixelTexture> source = std::make_shared<PixelTexture>(4, 2);
};

TEST_F(TextureUtilsTest, CopiesKeepEveryPixelAndLeaveNoTargetActive) {
  const auto target = std::make_shared<RenderTarget>(4, 2);
  target->Blit(*source);
  // Another target is made active first, so the null below shows that reading resets it and not
  // that none was ever set.
  RenderTarget::SetActive(std::make_shared<RenderTarget>(1, 1));
  const auto read = TextureUtils::ReadTexture(target);
  EXPECT_EQ(RenderTarget::Active(), nullptr);

  for (const auto& copy : {read, TextureUtils::CopyTexture(*source), TextureUtils::CopyTexture(*target)}) {
    EXPECT_EQ(CountDifferences(*source, *copy), 0);
    EXPECT_EQ(copy->wrap, WrapMode::Clamp);
  }

  PelkoLib::DebugUtils::PelDebug::DebugTexture(source, "Shown");
  const auto shown = std::dynamic_pointer_cast<PixelTexture>(Scene::Find("Shown")->Get<RawImage>()->texture);
  EXPECT_NE(shown, source);
  EXPECT_EQ(CountDifferences(*source, *shown), 0);
}

TEST_F(TextureUtilsTest, ResizesTheRightWayUpAndReturnsItsTarget) {
  // Seeds the pool with one target of the size wanted. Getting the same pointer back after the
  // resize shows that Resize released what it borrowed.
  const auto pooled = RenderTarget::GetTemporary(2, 1);
  RenderTarget::ReleaseTemporary(pooled);
  const auto small = TextureUtils::Resize(*source, 2, 1, FilterMode::Point);
  // The filter argument only marks the result; sampling uses the source's own filter. Pixel 1
  // falls between source columns 2 and 3 and between both rows, so red is (0.4 + 0.6) / 2 = 0.5
  // and green (0 + 0.8) / 2 = 0.4.
  EXPECT_THAT(small->GetPixel(1, 0), IsColor(Color{0.5f, 0.4f, 1, 0.5f}));
  EXPECT_EQ(small->filter, FilterMode::Point);
  EXPECT_EQ(RenderTarget::GetTemporary(2, 1), pooled);
  EXPECT_EQ(RenderTarget::Active(), nullptr);

  source->filter = FilterMode::Point;
  const auto large = TextureUtils::Resize(*source, 8, 6, FilterMode::Bilinear);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_THAT(large->GetPixel(x, y), IsColor(source->GetPixel(x / 2, y / 3)));
  }
}

class PrefabRendererTest : public test::EngineFixture {
 protected:
  PrefabRendererTest() {
    WriteAsset("Part", R"({"behaviours": {"MeshFilter": {"mesh": {"type": "PrimitiveMesh"}},
                                          "MeshRenderer": {"material": {"color": "#FF0000"}}}})");
    // Of the plain parts, only the root and the first child can be drawn at first: the others are
    // inactive, have no mesh, or have no renderer.
    WriteAsset("Model", R"({"template": "Part", "position": [7, 8, 9], "rotation": [0, 70, 0], "scale": [2, 1, 1],
      "children": [
        {"template": "Part", "position": [0, 2, 0], "rotation": [0, 0, 30],
         "set": {":MeshRenderer.material": {"color": "#00A040"}}},
        {"template": "Part", "position": [0, -2, 0], "active": false},
        {"template": "Part", "set": {":MeshFilter.mesh": null}},
        {"position": [0, -3, 0], "behaviours": {"MeshFilter": {"mesh": {"type": "PrimitiveMesh"}}}}]})");
    LoadScene(R"({"tag": "MainCamera", "position": [0, 0, -10], "behaviours": {"Camera": {}}})");
  }

  // Tests alter a template and then ask for it again by path, relying on getting the same object.
  static SceneObject& Template(const std::string& path) { return *Resources::LoadTemplate(path); }

  static std::vector<Gizmo> GizmosOf(PrefabRenderer& renderer) {
    // The list of drawn gizmos keeps growing, so only those added by this call are returned.
    const std::size_t before = Gizmos::Drawn().size();
    renderer.DrawGizmos({}, {}, Vector3(1), Colors::blue);
    return {Gizmos::Drawn().begin() + before, Gizmos::Drawn().end()};
  }
};

TEST_F(PrefabRendererTest, EveryDrawLooksLikeAClone) {
  // Beside the template's plain parts, a scaled skinned one.
  SceneObject& model = Template("Model");
  const auto cube = PrimitiveMesh::Shared(Primitive::Cube);
  auto& skinned = Scene::Create("Skinned", model.GetTransform()).Add<SkinnedMeshRenderer>();
  skinned.GetTransform().SetLocalPosition({0, -2, 0});
  skinned.GetTransform().SetLocalScale(Vector3(0.5f));
  skinned.sharedMesh = std::make_shared<SkinnedMesh>();
  // Copies just the Mesh part of the cube into the skinned mesh.
  static_cast<Mesh&>(*skinned.sharedMesh) = *cube;
  skinned.SetSharedMaterial(std::make_shared<Material>());

  const Vector3 pos(0.5f, -1, 0);
  const Quaternion rot = Euler(20, 30, 10);
  const Vector3 scale(1.25f);
  test::TestDisplay display;
  const PixelTexture empty = display.Shoot();
  SceneObject& clone = Scene::Clone(model, pos, rot);
  // A draw replaces the template's position and rotation but multiplies its scale: (2, 1, 1) by
  // 1.25 gives (2.5, 1.25, 1.25).
  clone.GetTransform().SetLocalScale(model.GetTransform().LocalScale() * scale);
  const PixelTexture expected = display.Shoot();
  // The clone must be gone before the renderer draws, or it would supply the expected picture
  // itself.
  Scene::DestroyNow(clone);
  ASSERT_GT(CountDifferences(expected, empty), 30000);

  const PrefabRenderer renderer(model);
  Material shared;
  constexpr int roundingAtEdges = 20;
  // Immediate draws land on a frame that is already drawn, so Draw comes first and the pixels are
  // read straight after. DrawMesh below is instead called before the frame that shows it.
  display.Draw();
  renderer.DrawMeshNow(pos, rot, scale);
  EXPECT_LE(CountDifferences(display.ReadPixels(), expected), roundingAtEdges);
  display.Draw();
  renderer.DrawMeshNow(pos, rot, scale, shared);
  EXPECT_LE(CountDifferences(display.ReadPixels(), expected), roundingAtEdges);
  renderer.DrawMesh(pos, rot, scale, 0);
  EXPECT_LE(CountDifferences(display.Shoot(), expected), roundingAtEdges);
}

TEST_F(PrefabRendererTest, TheLastMaterialServesFurtherSubMeshes) {
  const auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> corners;
  for (const float y : {-2, 0, 2}) corners.insert(corners.end(), {{-1, y - 1, 0}, {0, y + 1, 0}, {1, y - 1, 0}});
  mesh->SetVertices(corners);
  mesh->SetTriangles(std::vector{0, 1, 2});
  mesh->AddSubMesh(std::vector{3, 4, 5});
  mesh->AddSubMesh(std::vector{6, 7, 8});
  SceneObject& part = Template("Part");
  part.Get<MeshFilter>()->sharedMesh = mesh;
  MeshRenderer& materials = *part.Get<MeshRenderer>();
  // Two materials for three sub-meshes: the lowest triangle is red, and the other two both use the
  // second, white one.
  materials.SetSharedMaterials({materials.SharedMaterial(), std::make_shared<Material>()});

  test::TestDisplay display;
  PrefabRenderer(part).DrawMesh({}, {}, Vector3(1), 0);
  const PixelTexture picture = display.Shoot();
  for (const float y : {-2, 0, 2}) {
    EXPECT_THAT(test::PixelAt(picture, {0, y, 0}), IsColor(y < 0 ? Colors::red : Colors::white, 12));
  }

  materials.SetSharedMaterials({});
  EXPECT_THROW(PrefabRenderer{part}, std::invalid_argument);
}

TEST_F(PrefabRendererTest, RebuildsOnlyForAnotherTemplate) {
  PrefabRenderer renderer(Template("Model"));
  // Activating a child does not reach a renderer already built from this template, so two gizmos
  // remain. Only after a switch to another prefab and back is the third part collected.
  Template("Model").GetTransform().Child(1).GetObject().SetActive(true);
  renderer.UpdatePrefab(Template("Model"));
  const std::vector<Gizmo> gizmos = GizmosOf(renderer);
  ASSERT_EQ(gizmos.size(), 2u);
  // Gizmos come out at nine tenths of the size: the root's x scale of 2 and the child's height of
  // 2 both become 1.8.
  EXPECT_THAT(MultiplyPoint(gizmos[0].matrix, Axis::right), Near({1.8f, 0, 0}));
  EXPECT_THAT(MultiplyPoint(gizmos[1].matrix, {}), Near({0, 1.8f, 0}));
  EXPECT_EQ(gizmos[1].color, Colors::blue);

  renderer.prefab = Template("Part");
  EXPECT_EQ(GizmosOf(renderer).size(), 1u);
  renderer.UpdatePrefab(Template("Model"));
  EXPECT_EQ(GizmosOf(renderer).size(), 3u);
}

}  // namespace
