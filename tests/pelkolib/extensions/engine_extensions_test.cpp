/*
 * Runs the engine helpers on a small hierarchy that the fixture builds anew for each test:
 * transforms, searches and walks, destruction, buttons, cameras and lines. The recurring questions
 * are whether a helper works in world or local space, whether it reaches the root, the direct
 * children or the whole tree, and whether destruction happens at once or after the next frames.
 * Line sampling is also pushed to the limits of float precision.
 */
#include <limits>

#include "pelkolib/extensions/camera_extensions.h"
#include "pelkolib/extensions/line_renderer_extensions.h"
#include "pelkolib/extensions/object_extensions.h"
#include "pelkolib/extensions/value_extensions.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace PelkoLib {
namespace {

using namespace platform;
using test::IsRotation;
using test::Near;
using testing::ElementsAre;

struct Sticker final : Behaviour {};

/// R has the children A and C, and A the child B.
class Extensions : public test::EngineFixture {
 protected:
  template <class T>
  static std::string Names(const std::vector<Ref<T>>& behaviours) {
    std::string names;
    for (const Ref<T> behaviour : behaviours) names += behaviour->GetObject().name;
    return names;
  }

  // Members are initialized in the order of declaration, and each needs its parent first. A is
  // made before C, which sets the sibling order that the walks rely on.
  Transform& r = Scene::Create("R").GetTransform();
  Transform& a = PelEmptyChild(r, "A");
  Transform& b = PelEmptyChild(a, "B");
  Transform& c = PelEmptyChild(r, "C");
};

TEST_F(Extensions, ResetsAndStepsKeepWorldAndLocalApart) {
  r.SetPose({1, 0, 0}, Euler(0, 0, 90));
  a.SetLocalScale({2, 2, 2});
  PelReset(a);
  // The position is reset in world space, to 0 although the parent is at x = 1, while the rotation
  // is reset locally and so ends equal to the parent's.
  EXPECT_THAT(a.Position(), Near(Vector3(0)));
  EXPECT_THAT(a.Rotation(), IsRotation(r.Rotation()));
  EXPECT_EQ(a.LocalScale(), Vector3(1));

  // A negative step moves away from the target, whereas a step longer than the distance, as in the
  // next call, stops on the target.
  PelMoveTowards(a, {0, 0, 10}, -2);
  EXPECT_THAT(a.Position(), Near(Vector3(0, 0, -2)));
  PelMoveTowardsLocal(a, {3, 4, 5}, 100);
  EXPECT_EQ(a.LocalPosition(), Vector3(3, 4, 5));
  PelScaleTowardLocal(a, {1, 1, 9}, 2);
  EXPECT_EQ(a.LocalScale(), Vector3(1, 1, 3));
  PelRotateTowards(a, Quaternion(), 30);
  EXPECT_THAT(a.Rotation(), IsRotation(Euler(0, 0, 60)));
  PelRotateTowardsLocal(a, Quaternion(), -10);
  // The parent is turned by 90 degrees, so the world angle of 60 is -30 locally, and a step of -10
  // leads further from zero, to -40.
  EXPECT_THAT(a.LocalRotation(), IsRotation(Euler(0, 0, -40)));
}

TEST_F(Extensions, CoordinateSettersLeaveTheOtherCoordinates) {
  r.SetPosition({10, 20, 30});
  PelSetXZ(a, 1, 3);
  EXPECT_EQ(a.Position(), Vector3(1, 20, 3));
  PelSetLocalYZ(a, 0, 5);
  // Local z = 5 under a parent at z = 30 gives 35. The local x of -9, left by the world setter,
  // still gives 1.
  EXPECT_EQ(a.Position(), Vector3(1, 20, 35));
  PelSetLocalScaleY(a, 0);
  EXPECT_EQ(a.LocalScale(), Vector3(1, 0, 1));
}

TEST_F(Extensions, WalksAndSearchesGoInTheirOrdersAndIncludeInactiveObjects) {
  a.GetObject().SetActive(false);
  for (Transform* at : {&r, &b, &c, &c}) at->GetObject().Add<Sticker>();
  EXPECT_EQ(Names(PelGetAllChildDepthFirst(r)), "RABC");
  EXPECT_EQ(Names(PelGetAllChildBreadthFirst(r)), "RACB");
  // The root's own component is left out, the order is breadth first, and C appears once although
  // it carries two.
  EXPECT_EQ(Names(PelGetComponentsInChildOnly<Sticker>(r.GetObject())), "CB");
  EXPECT_FALSE(PelGetChildByName(r, "R"));
  b.GetObject().name = "C";
  // Two objects now bear the name C. Depth first, the renamed B under A comes before the real C.
  EXPECT_EQ(PelGetChildByName(r, "C").Get(), &b);
  PelSetLayerApplyToChildren(a.GetObject(), 3);
  EXPECT_EQ(b.GetObject().layer, 3);
  EXPECT_EQ(c.GetObject().layer, 0);
}

TEST_F(Extensions, AWalkLeavesOutWhatItsCallbackDestroys) {
  for (const auto walk : {PelIterateHierarchyDepthFirst, PelIterateHierarchyBreadthFirst}) {
    // The callback destroys the children, so each walk gets a fresh copy of the tree.
    SceneObject& copy = Scene::Clone(r.GetObject());
    std::string visited;
    walk(copy.GetTransform(), [&](SceneObject& object) {
      visited += object.name;
      if (object.name == "A") PelDestroyChildrenImmediate(copy.GetTransform());
    });
    // When A is visited, it is destroyed along with its child B and its sibling C; the walk must
    // not touch any of them afterwards.
    EXPECT_EQ(visited, "RA");
  }
}

TEST_F(Extensions, OnlyDirectChildrenAreSwitchedAndDestructionIsDeferredUnlessImmediate) {
  PelDeactivateChildren(r);
  EXPECT_FALSE(a.GetObject().ActiveSelf() || c.GetObject().ActiveSelf());
  EXPECT_TRUE(b.GetObject().ActiveSelf());

  SceneObject& root = r.GetObject();
  EXPECT_EQ(&PelAddComponentOnce<Sticker>(root), &PelAddComponentOnce<Sticker>(root));
  for (int i = 0; i < 2; ++i) root.Add<Sticker>();
  PelRemoveComponentImmediate<Sticker>(root);
  PelRemoveComponent<Button>(root);
  PelRemoveComponents<Sticker>(root);
  PelDestroyChildren(r);
  // One component from the two calls that share it and two added make three, and the immediate
  // removal leaves two. The deferred removals, and the one for a Button that is not there, have
  // changed nothing yet.
  EXPECT_EQ(root.GetAll<Sticker>().size(), 2u);
  EXPECT_EQ(r.ChildCount(), 2);
  RunFrames();
  EXPECT_FALSE(root.Get<Sticker>());
  EXPECT_EQ(r.ChildCount(), 0);
}

TEST_F(Extensions, ButtonsOnInactiveObjectsStayEnabled) {
  SceneObject& shown = Scene::CreateRect("Shown", c);
  shown.Add<Button>();
  const Button& hidden = Scene::CreateRect("Hidden", a).Add<Button>();
  a.GetObject().SetActive(false);
  PelDisableChildButtons(r.GetObject());
  EXPECT_FALSE(shown.Get<Button>()->Enabled());
  // The search passes over objects that are inactive through a parent, so this button keeps its
  // state.
  EXPECT_TRUE(hidden.Enabled());
  EXPECT_EQ(&PelRectTransform(shown), &shown.GetTransform());
  EXPECT_THROW(PelRectTransform(r.GetObject()), std::bad_cast);
}

TEST_F(Extensions, ScreenPointsMeetAPlaneInFrontOfTheCamera) {
  Camera& camera = r.GetObject().Add<Camera>();
  camera.fieldOfView = 90;
  r.SetPose({1, 0, 0}, Euler(0, 90, 0));
  // The pixel is at the middle of the width and the top of the view. At 45 degrees up, a distance
  // of 20 ahead gives 20 in height, and the camera's own x of 1 makes 21.
  EXPECT_THAT(PelScreenToWorldPoint(camera, {270, 960, 0}, 20), Near(Vector3(21, 20, 0), 1e-3f));

  PelReset(r);
  camera.orthographic = true;
  camera.orthographicSize = 8;
  EXPECT_THAT(PelSize(camera), Near(Vector2(9, 16)));
  // Depth does not matter, not even behind the camera, but the upper edge at y = 8 itself counts
  // as outside.
  EXPECT_TRUE(PelContainsPoint(camera, {0, 7.9f, -5}));
  EXPECT_FALSE(PelContainsPoint(camera, {0, 8, 5}));
}

TEST_F(Extensions, LinesAreSampledAlongEachSegmentOrAlongTheCurve) {
  LineRenderer& line = r.GetObject().Add<LineRenderer>();
  const auto at = [](float x, float y) { return Near(Vector3(x, y, 0)); };
  const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}};
  PelSetPositionsFromPath(line, points, 0.4f);
  // Each segment adds its start and then whole steps short of its end; the last end closes the
  // line. The segment of no length adds just its start, which is why (1, 0) stands twice.
  EXPECT_THAT(line.positions,
              ElementsAre(at(0, 0), at(0.4f, 0), at(0.8f, 0), at(1, 0), at(1, 0), at(1, 0.4f), at(1, 0.5f)));
  PelSetPositionsFromBezier(line, points, 0.5f);
  // At t = 0.5 the weights are 1, 3, 3 and 1 eighths: x = 7 / 8 and y = 0.5 / 8.
  EXPECT_THAT(line.positions, ElementsAre(at(0, 0), at(0.875f, 0.0625f), at(1, 0.5f)));

  EXPECT_THROW(PelSetPositionsFromPath(line, points, 0), std::invalid_argument);
  for (const float step : {-1.0f, 1e-9f}) {
    EXPECT_THROW(PelSetPositionsFromBezier(line, points, step), std::invalid_argument);
  }
  EXPECT_THROW(PelSetPositionsFromPath(line, {}, 1), std::out_of_range);
  EXPECT_THROW(PelSetPositionsFromBezier(line, std::span(points).first(3), 1), std::out_of_range);
  PelSetPositions(line, points);
  // The line still has the three positions of the curve, and just those are overwritten; the
  // fourth point finds no place.
  EXPECT_THAT(line.positions, ElementsAre(at(0, 0), at(1, 0), at(1, 0)));

  // Summed step by step, 0.1 would be 177 ahead here, and 1 would stop growing at 2^24 and never reach the end.
  PelSetPositionsFromPath(line, std::vector<Vector3>{{0, 0, 0}, {100000, 0, 0}}, 0.1f);
  EXPECT_EQ(line.positions.size(), 1000001u);
  EXPECT_THAT(line.positions[500000], at(50000, 0));
  EXPECT_THROW(PelSetPositionsFromPath(line, std::vector<Vector3>{{0, 0, 0}, {1.7e7f, 0, 0}}, 1),
               std::invalid_argument);
  // Returns the message, which names the refused segment counted from 1. The paths that end at
  // 1e15 have a later segment that is worse, so the tests also show that the first bad one is
  // named.
  const auto refusal = [&](std::vector<Vector3> path, float step) -> std::string {
    try {
      PelSetPositionsFromPath(line, path, step);
    } catch (const std::invalid_argument& error) {
      return error.what();
    }
    return "none";
  };
  // Floats lie 1 apart below 2^24 and 2 apart above it: 2^24 steps of 1 fill a segment up to it, but steps of 1 do
  // not reach beyond it. Likewise 0.1249 fits below 2^20, but not above, where floats lie 0.125 apart.
  EXPECT_THAT(refusal({{0, 0, 0}, {0x1p24f, 0, 0}, {0x1p24f + 2, 0, 0}, {1e15f, 0, 0}}, 1),
              testing::StartsWith("segment 2 "));
  EXPECT_THAT(refusal({{0, 0, 0}, {0x1p20f, 0, 0}, {0x1p20f + 1, 0, 0}, {1e15f, 0, 0}}, 0.1249f),
              testing::StartsWith("segment 2 "));
  // Fewer than 2^24 steps, but finer than the floats 0.125 apart there; far from zero a short segment is no better.
  EXPECT_THAT(refusal({{0, 0, 0}, {1677721.6f, 0, 0}}, 0.1f), testing::StartsWith("segment 1 "));
  EXPECT_THAT(refusal({{1e7f, 0, 0}, {1e7f + 100, 0, 0}}, 0.5f), testing::StartsWith("segment 1 "));
  // The refused paths have left the line with the positions set before.
  EXPECT_EQ(line.positions.size(), 1000001u);

  // Summed, a hundred steps of 0.01 fall short of 1, and would add a point just before the end.
  PelSetPositionsFromBezier(line, points, 0.01f);
  EXPECT_EQ(line.positions.size(), 101u);
}

TEST(VectorExtensions, TellInfinityFromNotANumber) {
  const Vector3 infinite{0, 0, -std::numeric_limits<float>::infinity()};
  const Vector2 undefined{std::numeric_limits<float>::quiet_NaN(), 0};
  EXPECT_TRUE(PelIsInfinity(infinite) && PelIsNan(undefined));
  EXPECT_FALSE(PelIsNan(infinite) || PelIsInfinity(undefined));
}

}  // namespace
}  // namespace PelkoLib
