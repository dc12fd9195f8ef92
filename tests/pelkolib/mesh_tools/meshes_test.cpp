/*
 * Loads small JSON scenes whose behaviours generate planes, curved planes and rounded cubes, then
 * reads the result back from the MeshFilter to check counts, bounds, texture coordinates, winding,
 * sharing and the rendered picture. The second group builds single triangles by hand and passes
 * them to the mesh utilities, without any scene file. Expected numbers are worked out from the
 * geometry, so a change to how vertices are laid out or ordered shows up here.
 */
#include <map>

#include "pelkolib/mesh_tools/mesh_utils.h"
#include "pelkolib/mesh_tools/quick_mesh.h"
#include "pelkolib/register_types.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"
#include "support/mesh_checks.h"
#include "support/test_display.h"

namespace {

using namespace platform;
using namespace testing;
using namespace PelkoLib::QuickMesh;
using namespace PelkoLib::Utils;
using test::Near;

class QuickMeshTest : public test::EngineFixture {
 protected:
  QuickMeshTest() { PelkoLib::RegisterTypes(); }

  // The argument is the inside of a JSON object, not a whole one: the doubled braces are fmt
  // escapes, so "PlaneQuickMesh": {} becomes {"behaviours": {"PlaneQuickMesh": {}}}. The scene
  // names no MeshFilter, so the behaviour has to supply the one read here.
  std::shared_ptr<Mesh> Generate(std::string_view behaviours) {
    EXPECT_TRUE(LoadScene(fmt::format(R"({{"behaviours": {{{}}}}})", behaviours)));
    return Scene::FindFirst<MeshFilter>()->sharedMesh;
  }
};

TEST_F(QuickMeshTest, ShapesAreCentredAndFaceTheirNormals) {
  struct Case {
    std::string_view behaviour;
    std::size_t nVertices, nTriangles;
    Vector3 size;
  };
  // A grid of 3 by 2 cells needs 4 * 3 = 12 vertices and 3 * 2 * 2 = 12 triangles. The curved
  // plane is a strip of vertex pairs: 15 rows enclose 14 quads, hence 28 triangles. A closed
  // surface without holes has 2V - 4 triangles, which gives 972 for 488 vertices and 108 for 56.
  const Case cases[] = {
      {R"("PlaneQuickMesh": {})", 4, 2, {1, 0, 1}},
      {R"("PlaneQuickMesh": {"xSize": 2, "zSize": 5, "gridNumberX": 3, "gridNumberZ": 2})", 12, 12, {2, 0, 5}},
      {R"("CurvedPlaneQuickMesh": {"xSize": 2, "ySize": 3, "zSize": 4})", 30, 28, {2, 3, 4}},
      {R"("RoundedCubeQuickMesh": {})", 488, 972, {1, 1, 1}},
      {R"("RoundedCubeQuickMesh": {"xSize": 2, "ySize": 3, "zSize": 4, "extraVrtxNumber": 0})", 56, 108, {2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    const auto mesh = Generate(c.behaviour);
    EXPECT_EQ(mesh->Vertices().size(), c.nVertices);
    EXPECT_EQ(mesh->Triangles().size(), 3 * c.nTriangles);
    EXPECT_THAT(mesh->GetBounds().center, Near(Vector3()));
    EXPECT_THAT(mesh->GetBounds().size, Near(c.size));
    EXPECT_EQ(test::CountFacesAgainstNormals(mesh->Vertices(), mesh->Normals(), mesh->Triangles()), 0);
  }
}

TEST_F(QuickMeshTest, PlanesSpreadTheirTextureOverTheUnroundedShape) {
  const auto plane = Generate(R"("PlaneQuickMesh": {"xSize": 2, "zSize": 5})");
  EXPECT_THAT(plane->Uvs(), ElementsAre(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)));
  // Vertices run along x first, then z, so 1 and 2 are the ends of the diagonal that both
  // triangles share.
  EXPECT_THAT(plane->Triangles(), ElementsAre(0, 2, 1, 1, 2, 3));

  const auto curved = Generate(R"("CurvedPlaneQuickMesh": {"extraVrtxNumber": 0})");
  // The bend is a quarter circle of radius 0.5 about the origin, so its middle point lies 0.5 *
  // sqrt(0.5) = sqrt(0.125) from both axes.
  const float arc = std::sqrt(0.125f);
  const Vector3 rows[] = {{0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0}, {0.5f, -arc, arc}, {0.5f, 0, 0.5f}, Vector3(0.5f)};
  // Odd indices are the right-hand vertex of each pair. The v coordinate follows the sharp corner,
  // not the arc: row 1 is 0.5 along a path of length 2, so it gets 0.25, where measuring along the
  // arc would give about 0.28.
  for (int row = 0; row < 5; ++row) {
    EXPECT_THAT(curved->Vertices()[2 * row + 1], Near(rows[row]));
    EXPECT_EQ(curved->Uvs()[2 * row + 1], Vector2(1, 0.25f * row));
  }
}

TEST_F(QuickMeshTest, RoundedCubeIsClosedAndOneRadiusFromItsCore) {
  const auto mesh = Generate(R"("RoundedCubeQuickMesh": {"xSize": 2, "zSize": 3, "roundness": 0.25})");
  // Half of each size less the radius: 1 - 0.25, 0.5 - 0.25 and 1.5 - 0.25. Clamping a vertex to
  // this box gives its nearest core point, which must be one radius away.
  const Vector3 core(0.75f, 0.25f, 1.25f);
  for (const Vector3& v : mesh->Vertices()) EXPECT_NEAR(Distance(v, glm::clamp(v, -core, core)), 0.25f, 1e-5f);

  std::map<std::pair<int, int>, int> uses;
  const std::span<const int> indices = mesh->Triangles();
  // Counts undirected edges: the third corner wraps back to the first, and minmax makes 4-7 and
  // 7-4 one key. Two uses of each edge mean no gaps, and also that neighbouring faces share
  // vertices instead of duplicating them.
  for (std::size_t i = 0; i < indices.size(); ++i) ++uses[std::minmax(indices[i], indices[i % 3 == 2 ? i - 2 : i + 1])];
  EXPECT_THAT(uses, Each(Pair(_, 2)));
}

TEST_F(QuickMeshTest, FilesWithCountsThatWouldOverflowAreRejected) {
  // A plane has one more vertex column than cells, so the greatest int overflows at the first
  // addition.
  const std::tuple<const char*, const char*, int> cases[] = {{"PlaneQuickMesh", "gridNumberX", 2147483647},
                                                             {"PlaneQuickMesh", "gridNumberZ", 2147483647},
                                                             {"CurvedPlaneQuickMesh", "extraVrtxNumber", 2147483647},
                                                             {"RoundedCubeQuickMesh", "extraVrtxNumber", -2147483647}};
  for (const auto& [type, field, count] : cases) {
    EXPECT_FALSE(LoadScene(fmt::format(R"({{"behaviours": {{"{}": {{"{}": {}}}}}}})", type, field, count)));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(field)));
  }
}

TEST_F(QuickMeshTest, ClonesShareTheMeshUntilOneGeneratesAgain) {
  const auto mesh = Generate(R"("PlaneQuickMesh": {}, "MeshRenderer": {})");
  ASSERT_THAT(Scene::FindAll<MeshRenderer>(), SizeIs(1));
  SceneObject& clone = Scene::Clone(Scene::FindFirst<MeshFilter>()->GetObject());
  EXPECT_EQ(clone.Get<MeshFilter>()->sharedMesh, mesh);
  // Two regenerations in a row; the last leaves 3 * 2 = 6 vertices, while the original's mesh must
  // keep its 4.
  for (const int columns : {3, 2}) {
    clone.Get<PlaneQuickMesh>()->gridNumberX = columns;
    clone.Get<PlaneQuickMesh>()->OnValidate();
  }
  EXPECT_EQ(clone.Get<MeshFilter>()->sharedMesh->Vertices().size(), 6u);
  EXPECT_EQ(mesh->Vertices().size(), 4u);
}

TEST_F(QuickMeshTest, ShowTheirOutsidesInThePicture) {
  ASSERT_TRUE(LoadScene(R"({"children": [
    {"tag": "MainCamera", "position": [0, 0, -10],
     "behaviours": {"Camera": {"orthographic": true, "backgroundColor": "#000040"}}},
    {"position": [0, 3.2, 0], "rotation": [-40, 20, 0], "scale": [2, 2, 2], "behaviours": {"PlaneQuickMesh": {}}},
    {"rotation": [-30, 30, 0], "scale": [2, 2, 2], "behaviours": {"CurvedPlaneQuickMesh": {}}},
    {"position": [-1.4, -3, 0], "rotation": [-30, 30, 0], "scale": [1.6, 1.6, 1.6],
     "behaviours": {"RoundedCubeQuickMesh": {"roundness": 0.2}}},
    {"position": [1.4, -3, 0], "rotation": [30, 210, 0], "scale": [1.6, 1.6, 1.6],
     "behaviours": {"RoundedCubeQuickMesh": {"roundness": 0.2, "extraVrtxNumber": 0}}}]})"));
  test::TestDisplay display;
  const PixelTexture picture = display.Shoot();
  for (const auto shape : Scene::FindAll<MeshRenderer>()) {
    // The background has no red, so a shape seen only where nothing is drawn would read 0 here.
    EXPECT_GT(test::PixelAt(picture, shape->GetTransform().Position()).r, 0.6f);
  }
}

using MeshUtilsTest = test::EngineFixture;

std::shared_ptr<Mesh> TriangleAt(float z) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::vector<Vector3>{{0, 0, z}, {0, 1, z}, {1, 0, z}});
  mesh->SetTriangles(std::vector{0, 1, 2});
  return mesh;
}

TEST_F(MeshUtilsTest, CombinesFirstSubMeshesAndPadsMissingAttributes) {
  const std::vector parts{TriangleAt(0), TriangleAt(1), TriangleAt(2)};
  // Only the middle part has normals and a second sub-mesh, and it is also the destination, so its
  // own data must be read before it is replaced.
  parts[1]->SetNormals(std::vector(3, Axis::back));
  parts[1]->AddSubMesh(std::vector{2, 1, 0});
  MeshUtils::CombineMeshes(*parts[1], parts);

  const Mesh& combined = *parts[1];
  EXPECT_THAT(combined.Triangles(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(combined.SubMeshCount(), 1);
  ASSERT_EQ(combined.Normals().size(), 9u);
  // Elements 2 and 3 straddle the seam: the last vertex of a part without normals is padded with
  // zero, the next keeps its own. Texture coordinates, which no part has, stay empty.
  EXPECT_THAT(combined.Normals().subspan(2, 2), ElementsAre(Vector3(), Axis::back));
  EXPECT_TRUE(combined.Uvs().empty());
  EXPECT_THROW(MeshUtils::CombineMeshes(std::vector<std::shared_ptr<Mesh>>(1)), std::invalid_argument);
}

TEST_F(MeshUtilsTest, FindsTheClosestPointOfTheEarliestTriangle) {
  const auto mesh = MeshUtils::CombineMeshes(std::vector{TriangleAt(0), TriangleAt(2)});
  // The point is exactly 1 from both triangles, so the tie goes to the first.
  EXPECT_THAT(MeshUtils::GetClosestPointOnMeshLocal(*mesh, {0.25f, 0.25f, 1}), Near({0.25f, 0.25f, 0}));
  EXPECT_THAT(MeshUtils::GetClosestPointOnMeshLocal(*mesh, {3, -1, 5}), Near({1, 0, 2}));
  EXPECT_EQ(MeshUtils::GetClosestPointOnMeshLocal(Mesh(), Axis::up), Axis::up);

  Transform& transform = Scene::Create().GetTransform();
  transform.SetPosition({10, 0, 0});
  transform.SetLocalScale(Vector3(2));
  // In local space the point is (0.5, 0.25, 1.5), nearest to the triangle at z = 2, which scales
  // back to a world z of 4.
  EXPECT_THAT(MeshUtils::GetClosestPointOnMesh(transform, *mesh, {11, 0.5f, 3}), Near({11, 0.5f, 4}));
}

TEST_F(MeshUtilsTest, PrimitiveMeshesLeaveNoObjectBehind) {
  const auto capsule = MeshUtils::GetPrimitiveMesh(Primitive::Capsule);
  EXPECT_NEAR(capsule->GetBounds().size.y, 2, 1e-5f);
  EXPECT_EQ(MeshUtils::GetPrimitiveMesh(Primitive::Capsule), capsule);
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

}  // namespace
