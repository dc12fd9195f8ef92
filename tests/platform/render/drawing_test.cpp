/*
 * Loads small scenes from JSON, draws them into a test display and compares pixels with expected
 * colours. Show adds a camera to the given objects, loads the scene and takes a picture; At reads
 * that stored picture and not the live scene. A test that changes a material, mesh or component
 * must therefore take a new picture before it looks again.
 */
#include <array>
#include <cstdlib>

#include "platform/input/device.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_drawing.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/primitives.h"
#include "platform/render/render_target.h"
#include "support/engine_fixture.h"
#include "support/test_display.h"

namespace platform {
namespace {

using test::IsColor;
using test::PixelAt;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view background = "#808080";

class DrawingTest : public test::EngineFixture {
 protected:
  DrawingTest() {
    WriteAsset("Quad", R"({"behaviours": {"MeshFilter": {"mesh": {"type": "PrimitiveMesh", "shape": "Quad"}}}})");
    WriteAsset("Toy", R"({"name": "Toy", "behaviours": {
      "MeshFilter": {"mesh": {"type": "SlabMesh", "size": [2, 2], "depth": 0.6, "radius": 0.4, "bevel": 0.3}},
      "MeshRenderer": {"material": {"color": "#2F8FE8"}, "castsShadow": true}}})");
  }

  /// The camera sees y from -5 to 5, at 96 pixels to the unit.
  void Show(const std::string& objects) {
    // A comma follows the objects, so there must be at least one; "{}" serves for an empty scene.
    // A failed ASSERT_TRUE leaves only this function, and the calling test goes on with the old
    // picture.
    ASSERT_TRUE(LoadScene(R"({"children": [)" + objects + R"(, {"tag": "MainCamera", "position": [0, 0, -10],
      "behaviours": {"Camera": {"orthographic": true, "backgroundColor": "#808080"}}}]})"));
    Shoot();
  }

  void Shoot() { picture = display.Shoot(); }
  Color At(float x, float y) const { return PixelAt(picture, {x, y, 0}); }

  test::TestDisplay display;
  PixelTexture picture{1, 1};
};

TEST_F(DrawingTest, AFaceShowsItsColourBetweenALitEdgeAndAShadedOne) {
  Show(R"({"template": "Toy", "position": [1, 2, 0]},
          {"template": "Toy", "position": [1, -2, 0], "scale": [-1, 1, 1], "set": {":MeshRenderer.material": {}}})");
  EXPECT_THAT(At(1, 2), IsColor("#2F8FE8", 0));
  EXPECT_THAT(At(-1, 2), IsColor(background));
  EXPECT_GT(At(1, 2.85f).r, At(1, 2).r + 0.1f);
  EXPECT_LT(At(1, 1.05f).g, At(1, 2).g - 0.1f);

  // A scale of -1 on one axis reverses the winding of the triangles, so culling has to be reversed
  // with it or the front would vanish.
  EXPECT_THAT(At(1, -2), IsColor(Colors::white, 0)) << "a mirrored mesh is not inside out";
  EXPECT_GT(At(1, -2.95f).b, At(1, -2.95f).r + 0.08f) << "white has a cool shade";
}

TEST_F(DrawingTest, OnlyWhatRunsInViewAndFacesTheCameraIsDrawn) {
  Show(R"({"template": "Quad", "behaviours": {"MeshRenderer": {}}, "position": [0, 4, 0], "rotation": [0, 0, 30]},
          {"template": "Quad", "behaviours": {"MeshRenderer": {}}, "rotation": [0, 180, 0]},
          {"template": "Toy", "position": [4, 0, 0]},
          {"template": "Toy", "active": false},
          {"template": "Toy", "set": {":MeshRenderer.enabled": false}})");
  // The view is 540 / 96 units wide, x from -2.8 to 2.8, and the toy at x 4 begins at 3. That
  // leaves two triangles for each quad: the one turned away is in view and counts, but its back
  // shows no pixels.
  EXPECT_EQ(display.TrianglesDrawn(), 4);
  EXPECT_THAT(At(0, 0), IsColor(background));

  // The slanted quad is centred on pixel (270, 864) and reaches 66 pixels each way. Grey is about
  // 0.5 and white 1, so red between 0.55 and 0.95 marks a pixel that is partly covered.
  int edgePixels = 0;
  for (int y = 800; y < 930; ++y) {
    for (int x = 200; x < 340; ++x) edgePixels += picture.GetPixel(x, y).r > 0.55f && picture.GetPixel(x, y).r < 0.95f;
  }
  EXPECT_GT(edgePixels, 200) << "slanted edges are smoothed";
}

TEST_F(DrawingTest, TransparentThingsBlendFromBackToFrontAndHideBehindSolidOnes) {
  Show(
      R"({"template": "Quad", "behaviours": {"MeshRenderer": {"material": {"color": "#FF000080"}}}, "position": [1, 0, 1]},
          {"template": "Quad", "behaviours": {"MeshRenderer": {"material": {"color": "#00FF0080"}}}, "position": [1, 0, 2]},
          {"template": "Toy"})");
  // Green is farther away and goes first although it is listed second: #808080 half covered by
  // green gives #40C040, and that half covered by red gives #A06020. At x 0.6 the toy is in front
  // of both.
  EXPECT_THAT(At(1.3f, 0), IsColor("#A06020"));
  EXPECT_THAT(At(0.6f, 0), IsColor("#2F8FE8"));
}

TEST_F(DrawingTest, TheBoardHasAGradientDotsAndASoftShadowDownAndToTheRight) {
  Show(R"({"template": "Toy"},
          {"template": "Toy", "position": [0, 3, 0], "set": {":MeshRenderer.castsShadow": false}},
          {"template": "Quad", "position": [0, 0, 0.5], "scale": [20, 20, 1], "behaviours": {"MeshRenderer": {"material":
            {"shader": "Board", "color": "#FF00FF", "bottomColor": "#FFFFFF", "dotColor": "#000000", "dotSpacing": 4,
             "shadowColor": "#000000"}}}})");
  EXPECT_THAT(At(0, 4.99f), IsColor("#FF00FF"));
  EXPECT_THAT(At(0, -4.99f), IsColor("#FFFFFF"));
  EXPECT_THAT(At(-2, -2), IsColor(Colors::black));

  // Both gradient colours have full red, so less red here can only come from the shadow. It is
  // dark next to the toy's edge at y -1 and paler at -1.22.
  EXPECT_LT(At(0, -1.05f).r, 0.3f);
  EXPECT_LT(At(1.03f, 0).r, 0.5f);
  EXPECT_THAT(At(0, -1.22f).r, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f)));
  for (const Vector2& lit : {Vector2(-1.2f, 0), {0, 1.2f}, {0, 1.95f}}) EXPECT_EQ(At(lit.x, lit.y).r, 1);
}

TEST_F(DrawingTest, ABarFillsFromTheLeftAndHasRoundEnds) {
  Show(R"({"template": "Quad", "scale": [4, 1, 1], "behaviours": {"MeshRenderer": {"material":
            {"shader": "Bar", "color": "#00FF00", "trackColor": "#000000"}}}})");
  EXPECT_THAT(At(-1.95f, 0), IsColor(Colors::black));

  Scene::FindFirst<MeshRenderer>()->OwnMaterial().SetFloat(PropertyId("_Fullness"), 0.5f);
  Shoot();
  EXPECT_THAT(At(-0.05f, 0), IsColor(Colors::green));
  EXPECT_THAT(At(0.05f, 0), IsColor(Colors::black));
  // The round end has its centre at (-1.5, 0) and a radius of 0.5; this point is 0.57 away and so
  // outside.
  EXPECT_THAT(At(-1.9f, 0.4f), IsColor(background));
}

TEST_F(DrawingTest, AnOutlineRunsRoundTheWholeItemAndOverItsNeighbours) {
  Show(R"({"behaviours": {"Outline": {"color": "#FF0000"}}, "children": [
            {"template": "Toy"}, {"template": "Toy", "position": [0, 1, -1]}]},
          {"template": "Toy", "position": [2, 0, -1]})");
  for (const Vector2& rim : {Vector2(-1.05f, 0), {1.05f, 0}, {0, -1.05f}, {0, 2.05f}}) {
    EXPECT_THAT(At(rim.x, rim.y), IsColor(Colors::red));
  }
  // The upper toy begins at y 0, so a rim drawn for each part would show here.
  EXPECT_THAT(At(0, -0.05f), IsColor("#2F8FE8")) << "no rim between its own parts";
  EXPECT_THAT(At(-1.15f, 0), IsColor(background));

  Scene::FindFirst<Outline>()->SetEnabled(false);
  Shoot();
  EXPECT_THAT(At(-1.05f, 0), IsColor(background));
}

TEST_F(DrawingTest, LinesAndParticlesShowTheirColours) {
  Show(R"({"position": [0, 3, 0], "behaviours": {"ParticleSystem": {"burst": 1, "startColor": "#00FF00"}}},
          {"position": [0, -1, 0], "behaviours": {"LineRenderer": {"positions": [[2, 0, 0], [-2, 0, 0]], "width": 0.4,
            "startColor": "#FF0000", "endColor": "#0000FF"}}})");
  EXPECT_THAT(At(0, 3), IsColor(Colors::green));
  // The points are world positions, so the object's y of -1 does not count. x 1 is a quarter of
  // the way from 2 to -2, which mixes 0.75 red with 0.25 blue; the width reaches 0.2 to each side.
  EXPECT_THAT(At(1, 0.15f), IsColor("#BF0040"));
  EXPECT_THAT(At(1, 0.25f), IsColor(background));

  Scene::FindFirst<LineRenderer>()->useWorldSpace = false;
  Shoot();
  EXPECT_THAT(At(1, -1), IsColor("#BF0040"));
}

TEST_F(DrawingTest, ARefilledMeshIsRedrawnAndABrokenOneIsReportedOnce) {
  Show(
      R"({"template": "Quad", "behaviours": {"MeshRenderer": {"materials": [{"color": "#FF0000"}, {"color": "#00FF00"}]}}})");
  Mesh& mesh = *Scene::FindFirst<MeshFilter>()->sharedMesh;
  mesh.Clear();
  mesh.SetVertices(std::vector<Vector3>{{0, 2, 0}, {0, 4, 0}, {2, 2, 0}, {-2, 2, 0}});
  mesh.SetTriangles(std::array{0, 1, 2});
  mesh.AddSubMesh(std::array{3, 1, 0});
  Shoot();
  EXPECT_THAT(At(0.5f, 2.5f), IsColor(Colors::red));
  EXPECT_THAT(At(-0.5f, 2.5f), IsColor(Colors::green));

  // Index 4 is one past the last vertex. Nothing of the mesh is drawn then, and two pictures give
  // a single error.
  mesh.SetTriangles(std::array{0, 1, 4});
  Shoot();
  Shoot();
  EXPECT_EQ(display.TrianglesDrawn(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("do not match its 4 vertices")));
}

TEST_F(DrawingTest, SubmittedMeshesLastAFrameAndImmediateOnesAPicture) {
  Show("{}");
  const std::shared_ptr<Mesh> quad = PrimitiveMesh::Shared(Primitive::Quad);
  const auto material = std::make_shared<Material>();
  DrawMesh(quad, Trs({0, 2, 0}, {}, Vector3(1)), material);
  // The immediate mesh goes on top of a finished picture, so it has to come after Draw and before
  // ReadPixels.
  display.Draw();
  DrawMeshNow(*quad, Matrix4(1), *material);
  picture = display.ReadPixels();
  EXPECT_THAT(At(0, 2), IsColor(Colors::white));
  EXPECT_THAT(At(0, 0), IsColor(Colors::white));

  RunFrames();
  Shoot();
  EXPECT_THAT(At(0, 2), IsColor(background));
  EXPECT_THAT(At(0, 0), IsColor(background));
}

TEST_F(DrawingTest, ATextureStaysUprightThroughATargetAndOnAMesh) {
  PixelTexture source(2, 2);
  source.filter = FilterMode::Point;
  const std::shared_ptr<RenderTarget> target = RenderTarget::GetTemporary(8, 6);
  // Uses the texture once before its pixels change, so that the later Blit shows whether Apply
  // passes the change on.
  target->Blit(source);
  source.SetPixel(0, 0, Colors::red);
  source.SetPixel(1, 1, {0, 0, 1, 0.4f});
  source.Apply();
  target->Blit(source);

  PixelTexture copy(8, 6);
  RenderTarget::SetActive(target);
  copy.ReadPixels();
  // Each source pixel covers 4 by 3 target pixels: (3, 2) is the last of the lower left one and
  // (4, 3) the first of the upper right one.
  EXPECT_THAT(copy.GetPixel(3, 2), IsColor(Colors::red));
  EXPECT_THAT(copy.GetPixel(4, 3), IsColor(Color{0, 0, 1, 0.4f}));
  EXPECT_THROW(PixelTexture(9, 6).ReadPixels(), std::out_of_range);

  Show(R"({"template": "Quad", "behaviours": {"MeshRenderer": {}}})");
  Scene::FindFirst<MeshRenderer>()->OwnMaterial().mainTexture = target;
  Shoot();
  EXPECT_THAT(At(-0.25f, -0.25f), IsColor(Colors::red));

  RenderTarget::ReleaseTemporary(target);
  EXPECT_NE(RenderTarget::GetTemporary(6, 8), target);
  EXPECT_EQ(RenderTarget::GetTemporary(8, 6), target);
  EXPECT_NE(RenderTarget::GetTemporary(8, 6), target);
}

TEST_F(DrawingTest, GlObjectsGoWithTheirAssetsAndFollowTheScreensSize) {
  Show(R"({"template": "Toy"})");
  const int liveAtFirst = display.LiveGlObjects();
  Show(R"({"template": "Toy"}, {"template": "Toy"})");
  EXPECT_GT(display.LiveGlObjects(), liveAtFirst);

  Device::Get().screenWidth = 320;
  Device::Get().screenHeight = 200;
  Show(R"({"template": "Toy", "position": [6, 0, 0]})");
  EXPECT_EQ(display.LiveGlObjects(), liveAtFirst);
  // 200 pixels for 10 units is 20 to the unit, so x 6 is at 160 + 120 = 280.
  EXPECT_THAT(picture.GetPixel(280, 100), IsColor("#2F8FE8"));
}

TEST_F(DrawingTest, SavesAPngOrSaysWhyNot) {
  display.Draw();
  display.SavePng(data.Path() / "shot.png");
  EXPECT_THAT(data.Read("shot.png"), testing::StartsWith("\x89PNG"));
  EXPECT_THROW(display.SavePng(data.Path() / "missing" / "shot.png"), std::runtime_error);
  // On Linux this device opens but refuses writes for lack of space, so the error has to be
  // noticed while writing.
  EXPECT_THROW(display.SavePng("/dev/full"), std::runtime_error);
}

using DisplayTest = test::EngineFixture;

TEST_F(DisplayTest, AssetsOutliveADisplayAndAreDrawnByTheNext) {
  CreatePrimitive(Primitive::Cube);
  SceneObject& camera = Scene::Create();
  camera.tag = "MainCamera";
  camera.GetTransform().SetPosition({0, 0, -5});
  camera.Add<Camera>();
  // Each TestDisplay is a temporary that ends with its statement, while the cube stays in the
  // scene; the second display has to build its GL objects anew.
  for (int i = 0; i < 2; ++i) EXPECT_THAT(PixelAt(test::TestDisplay().Shoot(), {}), IsColor(Colors::white));
  EXPECT_THROW(RenderTarget(1, 1).Blit(PixelTexture(1, 1)), std::logic_error);
}

TEST_F(DisplayTest, AWindowThatNobodyCouldSeeIsAnError) {
  const test::ExpectsDriverLeaks leaks;
  for (const char* driver : {"offscreen", "dummy"}) {
    // SDL takes the driver from the environment when video starts, so it is set before each
    // Display and cleared afterwards for later tests.
    setenv("SDL_VIDEODRIVER", driver, true);
    EXPECT_THAT([] { const Display display(Display::Options{}); },
                testing::ThrowsMessage<DisplayError>(HasSubstr("no display")));
  }
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace platform
