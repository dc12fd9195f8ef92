/*
 * Calls the debug drawing helpers and compares what they leave behind: lines in a drawn list,
 * gizmos, log texts and scene objects. NewLines returns just the lines added since its previous
 * call, so each test can draw, check and draw again without clearing anything. The expected lines
 * are listed in drawing order with their end points in order too, so a helper that draws the same
 * shape in another order fails.
 */
#include "pelkolib/debug/pel_debug.h"

#include "platform/physics/colliders.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace testing;
using namespace PelkoLib::DebugUtils;
using PelDebug::BoxDebug::Box;
using test::Near;

constexpr Color color = Colors::green;
constexpr float duration = 3;

// End points are compared approximately, but colour and duration must equal the two constants
// above, so lines drawn with other values need a matcher of their own.
Matcher<DebugLine> Line(const Vector3& from, const Vector3& to) {
  return FieldsAre(Near(from), Near(to), color, duration);
}

class PelDebugTest : public test::EngineFixture {
 protected:
  /// Those drawn since the last call.
  std::vector<DebugLine> NewLines() {
    const std::span<const DebugLine> all = DebugLines::Drawn();
    // The exchange hands back the old count and stores the new one in a single step: with 12 lines
    // seen and 15 drawn, the last 3 are returned. The drawn list must not shrink during a test.
    return {all.begin() + std::exchange(nSeen, all.size()), all.end()};
  }

 private:
  std::size_t nSeen = 0;
};

TEST_F(PelDebugTest, SilentMembersLeaveNoTrace) {
  PelDebug::DrawSphere({}, 1, color);
  PelDebug::DrawCube({}, Vector3(1), {}, color);
  PelDebug::DrawPath(std::vector{Axis::up, Axis::down}, color);
  PelDebug::DrawPath(Pelko::Ecs::DynamicArray<Vector2>(2), color);
  PelDebug::DrawText("text", {}, color);
  EXPECT_THAT(NewLines(), IsEmpty());
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(PelDebugTest, DrawsCapsulesInTheirFrames) {
  PelDebug::DrawCapsuleOverlap({10, 0}, {2, 6}, CapsuleDirection2D::Horizontal, 0, color, duration);
  // Width 2 gives radius 1, and length 6 leaves 6 / 2 - 1 = 2 from the middle to the centre of
  // each cap, so x runs from 8 to 12.
  const Vector3 a(8, 1, 0), b(8, -1, 0), c(12, -1, 0), d(12, 1, 0);
  EXPECT_THAT(NewLines(), ElementsAre(Line(a, b), Line(b, c), Line(d, a), Line(d, c)));

  auto& collider = Scene::Create().Add<CapsuleCollider>();
  collider.GetTransform().SetLocalScale(Vector3(2));
  collider.GetTransform().SetRotation(Euler(0, 180, 0));
  collider.SetCenter(Axis::up);
  collider.SetLongAxis(CapsuleAxis::X);
  PelDebug::DrawCapsule(collider, color, duration);
  // The scale of 2 lifts the centre from y = 1 to y = 2, and the half turn about Y makes each side
  // run from +x to -x.
  const auto side = [](float y, float z) { return Line({0.5f, y, z}, {-0.5f, y, z}); };
  EXPECT_THAT(NewLines(), ElementsAre(side(2, -0.5f), side(1.5f, 0), side(2, 0.5f), side(2.5f, 0)));
  EXPECT_ANY_THROW(PelDebug::DrawCapsule(nullptr, color));

  PelDebug::DrawCapsuleGizmos(6, 1);
  PelDebug::DrawCapsule2DGizmos({10, 0}, 4, 1, 90);
  const std::span<const Gizmo> gizmos = Gizmos::Drawn();
  ASSERT_EQ(gizmos.size(), 10u);
  EXPECT_EQ(gizmos[1].kind, Gizmo::Kind::WireSphere);
  // The length of 6 includes the caps, so their centres lie at 6 / 2 - 1 = 2 from the middle. In
  // the 2D call after it, 4 is the distance between the centres, which puts them at x = 8 and 12.
  EXPECT_THAT(gizmos[1].position, Near({0, -2, 0}));
  EXPECT_THAT(gizmos[3].end, Near({-1, -2, 0}));
  EXPECT_THAT(gizmos[8].position, Near(c));
  EXPECT_THAT(gizmos[8].end, Near(d));
}

TEST_F(PelDebugTest, DrawsTrianglesUpToTheFirstFault) {
  const std::vector points{Vector3(), Axis::up, Axis::right};
  const auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(points);
  mesh->SetTriangles(std::vector{0, 1, 2});
  PelDebug::DrawWireFrame(mesh, Trs(Axis::forward, {}, Vector3(2)), color, duration);
  EXPECT_THAT(NewLines(),
              ElementsAre(Line({0, 0, 1}, {0, 2, 1}), Line({0, 2, 1}, {2, 0, 1}), Line({2, 0, 1}, {0, 0, 1})));

  // Each list starts with a good triangle and then fails: an index past the end, a negative one,
  // or a triangle cut short. The three lines of the good one must already be drawn when the
  // exception comes.
  for (const auto& indices : {std::vector{0, 1, 2, 0, 1, 3}, {0, 1, 2, 0, -1, 2}, {0, 1, 2, 0, 1}}) {
    mesh->SetTriangles(indices);
    EXPECT_THROW(PelDebug::DrawWireFrame(mesh, color), std::out_of_range);
    EXPECT_THAT(NewLines(), SizeIs(3));
  }
  EXPECT_THROW(PelDebug::DrawWireFrame(nullptr, color), std::invalid_argument);
  EXPECT_THROW(PelDebug::DrawTriangle(std::span(points).first(2), color, duration), std::out_of_range);
  // Two points are enough for the first side; the exception comes when the third point is needed.
  EXPECT_THAT(NewLines(), ElementsAre(Line({}, Axis::up)));
}

TEST_F(PelDebugTest, DrawsBeziersFromALineOfNoLength) {
  const Vector3 start(1, 0, 0), middle(3, 3, 0), end(5, 0, 0);
  const auto draw = [&](int nSteps) {
    PelDebug::DrawBezier(start, {1, 4, 0}, {5, 4, 0}, end, color, nSteps, duration);
    return NewLines();
  };
  EXPECT_THAT(draw(0), IsEmpty());
  EXPECT_THAT(draw(1), ElementsAre(Line(start, start)));
  // Three steps sample t = 0, 0.5 and 1. At 0.5 the curve is at x = (1 + 3 + 15 + 5) / 8 = 3 and y
  // = (12 + 12) / 8 = 3. The first line joins the start to itself.
  EXPECT_THAT(draw(3), ElementsAre(Line(start, start), Line(start, middle), Line(middle, end)));
}

TEST_F(PelDebugTest, DrawsRectanglesPlanesAndCylinders) {
  PelDebug::DrawRect(Axis::up, {2, 4}, {}, color, duration);
  EXPECT_THAT(NewLines(), ElementsAre(Line({-1, 1, 2}, {1, 1, 2}), Line({1, 1, 2}, {1, 1, -2}),
                                      Line({1, 1, -2}, {-1, 1, -2}), Line({-1, 1, -2}, {-1, 1, 2})));

  const Vector3 center(3, 0, 0);
  PelDebug::DrawPlane(Plane(Axis::right, center), 5, {9, 0, 0}, {2, 4}, color, duration);
  // The point (9, 0, 0) is first brought onto the plane at x = 3. Four edges come first, then the
  // normal of length 5 up to x = 8, then a line from each corner to the centre.
  EXPECT_THAT(NewLines(), ElementsAre(Line({3, -1, -2}, {3, 1, -2}), _, _, _, Line(center, {8, 0, 0}),
                                      Line({3, -1, -2}, center), Line({3, 1, -2}, center), _, _));

  PelDebug::DrawCylinder({}, {2, 0, 0}, 3, 1, color, duration, 4);
  const std::vector<DebugLine> lines = NewLines();
  ASSERT_THAT(lines, SizeIs(12));
  // The axis vector has length 2, yet the ends lie at x = 3 and -3: only its direction counts, and
  // 3 is measured each way from the middle. Each of the 4 segments adds two rim lines and a side.
  EXPECT_THAT(std::span(lines).first(3),
              ElementsAre(Line({3, 0, -1}, {3, 1, 0}), Line({-3, 0, -1}, {-3, 1, 0}), Line({3, 0, -1}, {-3, 0, -1})));
}

TEST_F(PelDebugTest, BoxesTurnAboutTheirCentres) {
  const Quaternion quarter = Euler(0, 90, 0);
  Box box({10, 0, 0}, {1, 2, 3}, quarter);
  // The front is the local -z side, so the corner is (-1, 2, -3) before turning. The quarter turn
  // takes local x to -z and local z to +x, giving (-3, 2, 1) from the origin.
  EXPECT_THAT(box.FrontTopLeft(), Near({7, 2, 1}));
  PelDebug::BoxDebug::DrawAxis(box);
  const auto axis = [&](const Vector3& direction, const Color& shade) {
    return FieldsAre(box.Origin(), Near(box.Origin() + direction), shade, 0);
  };
  EXPECT_THAT(NewLines(), ElementsAre(axis(Axis::back, Colors::red), axis(Axis::up, Colors::green),
                                      axis(Axis::right, Colors::blue)));
  box.Rotate(quarter);
  EXPECT_THAT(box.Forward(), Near(Axis::back));
  // Rotate turns the box but leaves the stored orientation at the value given on construction.
  EXPECT_EQ(box.Orientation(), quarter);
  EXPECT_EQ(Box({}, {}).Up(), Vector3());
}

TEST_F(PelDebugTest, DrawsBoxCasts) {
  PelDebug::BoxDebug::DrawBoxCastOnHit({}, {1, 2, 3}, {0, 0, 10}, {}, 2, color, duration);
  const std::vector<DebugLine> edges = NewLines();
  ASSERT_THAT(edges, SizeIs(12));
  EXPECT_THAT(edges[0], Line({-1, 2, -1}, {1, 2, -1}));
  // Extents are half sizes, so edges measure 2, 4 and 6. The first eight alternate between width
  // and height round the two faces, and the last four run along the depth.
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(Distance(edges[i].from, edges[i].to), i >= 8 ? 6 : i % 2 ? 4 : 2);

  PelDebug::BoxDebug::DrawBoxCast({}, {1, 2, 3}, {0, 0, 10}, {}, 2, color, duration);
  const std::vector<DebugLine> lines = NewLines();
  // Eight lines join the corners of the two boxes, then come 12 edges at the start and 12 at the
  // end. The direction is normalized, so the end lies 2 away, not 20.
  ASSERT_THAT(lines, SizeIs(32));
  EXPECT_THAT(lines[0], Line({-1, -2, 3}, {-1, -2, 5}));
  EXPECT_THAT(lines[8], Line({-1, 2, -3}, {1, 2, -3}));
  EXPECT_THAT(lines[20], Line(edges[0].from, edges[0].to));
}

TEST_F(PelDebugTest, LogsValuesAndLayerNames) {
  Layers::Define({"Default", "", "", "Water"});
  PelDebug::Log();
  PelDebug::Log(1, "two", Vector2(3, 4.5f));
  PelDebug::LogLayerMask({});
  PelDebug::LogLayerMask({1u | 1u << 3 | 1u << 31});
  // Bits 0, 3 and 31 are set. Each gives its name followed by a comma and a space, so the unnamed
  // layer 31 leaves just the separator.
  EXPECT_THAT(log.infos, ElementsAre("", "1, two, (3, 4.5)", "", "Default, Water, , "));
}

TEST_F(PelDebugTest, MakesInspectionObjects) {
  const auto material = std::make_shared<Material>();
  material->color = color;
  const Transform& figure =
      PelDebug::DebugCharacter({5, 0, 0}, Euler(0, 90, 0), "Bob", nullptr, material).GetTransform();
  const auto materialOf = [](const SceneObject& object) { return object.Get<MeshRenderer>()->SharedMaterial(); };
  EXPECT_THAT(figure.Child(0).Position(), Near({5.25f, 1.25f, 0}));
  EXPECT_THAT(figure.Child(1).Position(), Near({5, 1, 0}));
  EXPECT_EQ(materialOf(figure.Child(0).GetObject()), material);
  EXPECT_NE(materialOf(figure.Child(1).GetObject()), material);

  PelDebug::DebugMaterial(*material, "Swatch");
  // The swatch must hold a copy of the material, or this change would show in it.
  material->color = Colors::red;
  EXPECT_EQ(materialOf(*Scene::Find("Swatch"))->color, color);

  PelDebug::DebugGameObject(Axis::up, "Mark");
  EXPECT_EQ(Scene::Find("Mark")->GetTransform().Position(), Axis::up);
  EXPECT_THROW(PelDebug::DebugTexture(nullptr, "Nothing"), std::invalid_argument);
  EXPECT_THAT(Scene::Roots(), SizeIs(3));
}

TEST_F(PelDebugTest, HelperOutlivesScenesAndIsRemadeOnceDestroyed) {
  // A Ref turns empty when its object is destroyed, which a plain reference could not show.
  const platform::Ref<PelDebug::PelkoDebugHelper> first = PelDebug::Helper();
  ASSERT_TRUE(LoadScene("{}"));
  EXPECT_EQ(&PelDebug::Helper(), first.Get());
  Scene::DestroyNow(Scene::Find("Pelko Debug Helper"));
  EXPECT_FALSE(first);
  EXPECT_EQ(PelDebug::Helper().textInfos.Capacity(), 32);
  EXPECT_TRUE(Scene::Find("Pelko Debug Helper"));
}

}  // namespace
