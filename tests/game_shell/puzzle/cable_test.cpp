/*
 * Tests the rope simulation, the drawing of a cable and the grid that finds the rectangles near a
 * region. The cable tests open small levels, move pieces through the player or by writing to
 * components, let time pass and compare particles, label and width curve. Step advances the cable
 * system alone, RunFrames runs whole frames, and DrawCable is called directly where a test chooses
 * the power itself. CableOf, Look and Curve refer into the open level, so they are asked again
 * after each Open, and what must outlive a change is copied first.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "game/cable/area_grid.h"
#include "game/cable/cable_drawing.h"
#include "game/cable/cable_system.h"
#include "game/power/output_panel.h"
#include "game_shell/puzzle/puzzle_fixture.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace test {
namespace {

using namespace platform;
using namespace testing;
using namespace TheGame::Scripts::Cable;

class CableTest : public PuzzleFixture {
 protected:
  // One fixed step of 0.02 seconds, without the input, power and drawing of a whole frame.
  void Step() { game.Controller().manager->GetSystem<CableSystem>()->Step(0.02f); }
  // It names no lamp, so it suits levels with a single cable.
  CableRendererComp& Look() { return The<CableRendererComp>(); }
  auto& Curve() { return Look().lineRenderer3D->pipeMeshSettings.widthCurve; }
  bool LooksLive() {
    return Look().lineRenderer3D->GetObject().Get<MeshRenderer>()->SharedMaterial() == Look().activeMaterial;
  }
};

TEST_F(CableTest, AFreeRopeOfSixteenRestsWhereAnIndependentModelDoes) {
  // The rope starts at a slant and must swing to rest, which 600 frames allow. Its 15 links of
  // 0.25 are 3.75 long unstretched, so hanging 4.465 deep means that its weight stretches it by
  // about 19 percent.
  Open({Lamp("lamp", {0, 4}).WithCable(16).With("Cable:CableSerialized.angle", "60")});
  game.RunFrames(600);
  const CableComp& cable = CableOf("lamp");
  EXPECT_THAT(cable.particlePositions.back() - cable.startPosTransform->Position(),
              Near(Vector3(0, -4.465f, 0), 0.01f));
}

TEST_F(CableTest, AFileCannotAskForARopeThatWouldTakeAllMemory) {
  // This is the largest 32-bit int. At three floats a particle the positions alone would take
  // about 26 GB, so the limit must be checked before anything is allocated.
  EXPECT_ANY_THROW(Open({Lamp("lamp", {0, 4}).WithCable(2147483647)}));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("nSegments must be at most")));
}

TEST_F(CableTest, StartsStraightAtItsAngleWithAtLeastThreeParticles) {
  Open({Lamp("lamp", {0, 4}).WithCable(0).With("Cable:CableSerialized.angle", "90")});
  CableSerialized& authored = *Scene::FindFirst<CableSerialized>();
  // The count of 0 from the file is raised in the authored component itself, before a cable is
  // made from it.
  EXPECT_EQ(authored.nSegments, 3);

  const CableComp cable = authored.MakeComponent(*game.Controller().world);
  const Vector3 start = cable.startPosTransform->Position();
  // An angle of 90 degrees lays the rope to the right. Three segments mean three particles and so
  // two links, which end 0.5 from the start.
  EXPECT_THAT(cable.particlePositions,
              ElementsAre(Near(start), Near(start + Vector3(0.25f, 0, 0)), Near(start + Vector3(0.5f, 0, 0))));
  EXPECT_EQ(cable.ownerEntity, Find("lamp"));
}

TEST_F(CableTest, GizmosPreviewTheRopeAsItIsLaidOut) {
  Open({Lamp("lamp", {0, 4}).With("Cable:CableSerialized.angle", "90")});
  const Vector3 start = CableOf("lamp").startPosTransform->Position();
  // The colour tells the preview of the rope from whatever else draws gizmos.
  const auto green = [](const Gizmo& gizmo) { return gizmo.color == Colors::green; };
  std::vector<Gizmo> previews;
  std::ranges::copy_if(DrawGizmos(), std::back_inserter(previews), green);
  ASSERT_THAT(previews, SizeIs(1));
  EXPECT_EQ(previews[0].kind, Gizmo::Kind::Line);
  EXPECT_THAT(previews[0].position, Near(start));
  EXPECT_THAT(previews[0].end, Near(start + Vector3(3, 0, 0)));
}

TEST_F(CableTest, AFrameReplaysAsManyStepsAsItHadFixedSteps) {
  Open({Lamp("lamp", {0, 4}).With("Cable:CableSerialized.angle", "90")});
  const CableComp before = CableOf("lamp");
  // A frame without time holds no fixed step, so the particles must stay exactly where they are.
  game.engine.RunFrame(0);
  EXPECT_EQ(CableOf("lamp").particlePositions, before.particlePositions);

  game.engine.RunFrame(0.04f);
  // The state from before the frame is put back, old positions included, so that two single steps
  // start from the same rope as the frame did. The 0.04 seconds hold two steps of 0.02, and the
  // results must agree to the bit.
  const CableComp afterFrame = std::exchange(CableOf("lamp"), before);
  Step();
  Step();
  EXPECT_EQ(CableOf("lamp").particlePositions, afterFrame.particlePositions);
}

TEST_F(CableTest, ParticlesAtOnePointPartAgain) {
  Open({Lamp("lamp", {0, 4}).WithCable(16)});
  CableComp& cable = CableOf("lamp");
  const Vector3 start = cable.startPosTransform->Position();
  // Neighbours at distance zero have no direction to part in, and dividing by that distance would
  // give not-a-number. The old positions are set too, so that no earlier motion helps to pull the
  // rope apart.
  cable.particlePositions = cable.particleOldPositions = std::vector(16, start);
  game.RunFrames();
  TransformOf("lamp").SetPosition({1, 4, 0});  // On one exact line it would stay folded.
  game.RunFrames(600);
  EXPECT_NEAR(start.y - cable.particlePositions.back().y, 4.465f, 0.01f);
}

TEST_F(CableTest, ARopeComesOutFromBehindTheBoardAlongItsLength) {
  Open({Lamp("lamp", {0, 4})});
  CableComp& cable = CableOf("lamp");
  // The camera looks from negative z, so a positive z lies behind the board.
  for (Vector3& position : cable.particlePositions) position.z = 3;
  Step();
  // The bound tightens toward the plug: particle 1 may still be 0.5 behind the board, particle 11
  // about 0.045. Particle 0 is left out, since it belongs to the owner and has no bound by this
  // formula.
  for (int i = 1; i < 12; ++i) EXPECT_LE(cable.particlePositions[i].z, 0.5f / static_cast<float>(i)) << i;
}

TEST_F(CableTest, ADraggedPlugStopsAtTheRopesReach) {
  Open({Lamp("lamp", {-3, 5})});
  player.GrabPlug(Find("lamp"));
  // The finger goes more than 11 units away, about three times the reach of 3.75.
  player.CarryTo({3, -5});
  game.RunFrames(60);

  const CableComp& cable = CableOf("lamp");
  const Vector3 start = cable.startPosTransform->Position();
  // The target stays at the finger and is not cut to the reach; the plug alone stops short.
  EXPECT_THAT(cable.targetPos, Near(Vector3(3, -5, 0), 0.01f));
  // The relaxation does not take back any of the pull, so the plug is where the player sees it stop.
  EXPECT_THAT(cable.particlePositions.back(), Near(start + Normalized(cable.targetPos - start) * 3.75f, 1e-4f));
}

// Held beyond its reach, a rope of any length runs straight from its owner to its plug, as a taut one does, and the
// player sees that it will go no further. The relaxation alone carries the pull along a long rope too slowly to keep
// its middle up.
TEST_F(CableTest, ARopeHeldAtItsReachRunsStraightAtEveryLength) {
  for (const int particles : {8, 12, 16, 20, 24, 25}) {
    for (const float degrees : {0.0f, 30.0f, 90.0f, 150.0f, 180.0f, 225.0f, 270.0f}) {
      SCOPED_TRACE(testing::Message() << particles << " particles, toward " << degrees << " degrees");
      Open({Lamp("lamp", {0, 0}).WithCable(particles)});
      CableComp& cable = CableOf("lamp");
      const Vector3 start = cable.startPosTransform->Position();
      // Dropping z moves the target onto the board. That can only lengthen its distance from the
      // start, so it stays at least 1 beyond the reach.
      cable.targetPos = Vector3(Vector2(start + Euler(0, 0, degrees) * Axis::right * (cable.Reach() + 1)), 0);
      cable.hasTargetPos = true;
      game.RunFrames(30);  // It swings out.
      float farthest = 0;
      // The greatest deviation over 60 frames counts, so a rope that wobbles fails as well as one
      // that sags.
      for (int frame = 0; frame < 60; ++frame, game.RunFrames()) {
        const std::vector<Vector3>& positions = cable.particlePositions;
        const Vector3 line = Normalized(positions.back() - positions.front());
        for (const Vector3& position : positions) {
          const Vector3 off = position - positions.front();
          // Taking away the part along the line leaves the distance at right angles to it.
          farthest = std::max(farthest, Length(off - line * Dot(off, line)));
        }
      }
      // For 12 particles, with a reach of 3.75, this allows 0.225.
      EXPECT_LE(farthest, 0.06f * cable.Reach());
      EXPECT_THAT(cable.particlePositions.back(), Near(start + Normalized(cable.targetPos - start) * cable.Reach()));
    }
  }
}

TEST_F(CableTest, APlugStandsInItsSocketUntilTheRopeIsOverstretched) {
  Open({Source("source", {0, 5}, 2), Lamp("lamp", {-1, 3})});
  Plug("lamp", "source");
  game.RunFrames();
  auto& outlet = Find("source/Outlet1").GetComponent<TheGame::Scripts::Outlet::OutletComp>();
  const Vector3 socket = outlet.plugPos->Position();
  const CableComp& cable = CableOf("lamp");
  // The last particle is pinned, hence the exact comparison. The one before it stands a link's
  // length straight in front of the socket, so that the cable enters head on.
  EXPECT_EQ(cable.particlePositions[11], socket);
  EXPECT_EQ(cable.particlePositions[10], socket + Vector3(0, 0, -0.25f));
  EXPECT_THAT(Look().plug->Position(), Near(socket));
  // The tip of the plug model points along its down axis, and forward is into the board.
  EXPECT_THAT(Look().plug->Rotation() * Axis::down, Near(Axis::forward));

  // The reach is 3.75, so 3.74 must hold and 3.76 must let go. Moving the start of the cable
  // itself stretches it without a finger or a drag.
  cable.startPosTransform->SetPosition(socket + Axis::down * 3.74f);
  Step();
  EXPECT_TRUE(IsPlugged("lamp"));
  cable.startPosTransform->SetPosition(socket + Axis::down * 3.76f);
  Step();
  // Cable and outlet refer to each other, and both references must go; one left behind would keep
  // the outlet taken or the cable plugged.
  EXPECT_TRUE(cable.outletEntity.IsNull());
  EXPECT_TRUE(outlet.pluggedCableEntity.IsNull());
}

TEST_F(CableTest, AFreePlugPointsAlongTheRope) {
  Open({Lamp("lamp", {0, 4}).With("Cable:CableSerialized.angle", "90")});
  const std::vector<Vector3>& positions = CableOf("lamp").particlePositions;
  EXPECT_THAT(Look().plug->Rotation() * Axis::down, Near(Normalized(positions[11] - positions[10]), 0.01f));
}

TEST_F(CableTest, ShowsPowerOneFrameLate) {
  Open({Source("source", {0, 5}, 2), Lamp("lamp", {-2, 3})});
  Plug("lamp", "source");
  // The power is already known here, but the cable is still drawn as it was before. The next frame
  // shows it.
  EXPECT_EQ(PowerOf("lamp"), 2);
  EXPECT_FALSE(LooksLive());

  game.RunFrames();
  const std::vector<Vector3>& positions = CableOf("lamp").particlePositions;
  EXPECT_TRUE(LooksLive());
  // Particle 6 is the middle of 12, and z of -0.5 puts the label in front of the board.
  EXPECT_THAT(Look().powerIndicatorTransform->Position(), Near(Vector3(Vector2(positions[6]), -0.5f)));
  const Vector2 arrow = Look().powerArrowTransform->Rotation() * Axis::up;
  // The plug is at particle 11, so power flows toward lower indices, from 6 to 5, and the arrow
  // must point that way.
  EXPECT_GT(Dot(arrow, Normalized(Vector2(positions[5] - positions[6]))), 0.9f);

  // Pulling the plug cuts the power at once, yet the look lags by a frame here too.
  player.GrabPlug(Find("lamp"));
  EXPECT_TRUE(LooksLive());
  game.RunFrames();
  EXPECT_FALSE(LooksLive());
  EXPECT_FALSE(Look().powerIndicatorTransform->GetObject().Active());
  EXPECT_FALSE(Look().powerArrowTransform->GetObject().Active());
}

// On a short cable the middle can lie on a number, which then cannot be read.
// The long cable's label lies far from where the cable begins and ends. Its middle runs flat, so there the label must
// go farther along it to clear a number as wide as itself.
TEST_F(CableTest, ThePowerLabelMovesAlongTheCableOffTheNumberOfASourceOrAMultiOutlet) {
  struct Case {
    Vector2 lampAt;
    int particles;
    int mostMoved;  // Particles from the middle.
  };
  for (const auto& [lampAt, particles, mostMoved] : {Case{{-2, 3}, 12, 3}, Case{{-4, 4}, 24, 6}}) {
    Open({Source("source", {0, 5}, 2), Lamp("lamp", lampAt).WithCable(particles), Adder("plus", {3, -3}, 1)});
    Plug("lamp", "source");
    game.RunFrames(60);
    const std::vector<Vector3>& positions = CableOf("lamp").particlePositions;
    const CableRendererComp& look = Player::CableOf(Find("lamp")).GetComponent<CableRendererComp>();
    const Transform& label = *look.powerIndicatorTransform;
    const auto middle = static_cast<std::ptrdiff_t>(positions.size() / 2);
    EXPECT_THAT(label.Position(), Near(Vector3(Vector2(positions[middle]), -0.5f)));

    const Vector2 size = look.powerAmountText->size;
    // The source is not moved back after its turn, so the second turn begins with the label
    // wherever the first has left it.
    for (const std::string_view piece : {"source", "plus"}) {
      SCOPED_TRACE(testing::Message() << particles << " particles, " << piece);
      const WorldLabel& number =
          *TransformOf(piece).GetObject().GetInChildren<TheGame::Scripts::OutputPanelMono>()->outputText;
      Transform& moved = TransformOf(piece);
      // The piece moves by the offset between label and number, which lands its number exactly on
      // the label. One frame later the label must have given way.
      moved.SetPosition(moved.Position() + Vector3(Vector2(label.Position() - number.GetTransform().Position()), 0));
      game.RunFrames();

      // The label may rest on particles and not between them. Depth is ignored, since the label
      // has a fixed z of its own.
      const auto particle = std::ranges::find_if(
          positions, [&](const Vector3& p) { return Distance(Vector2(p), Vector2(label.Position())) < 1e-4f; });
      ASSERT_NE(particle, positions.end());
      // The distance counts from the middle of the cable and not from the last place: for 12
      // particles, 3 to 9 are allowed.
      EXPECT_LE(std::abs(particle - positions.begin() - middle), mostMoved);
      const Vector2 apart = label.Position() - number.GetTransform().Position();
      // Two boxes are clear of each other when their centres are at least half of both sizes apart
      // along one axis; along the other they may overlap.
      EXPECT_TRUE(std::abs(apart.x) >= (size.x + number.size.x) / 2 ||
                  std::abs(apart.y) >= (size.y + number.size.y) / 2);
    }
  }
}

TEST_F(CableTest, PowerDecidesTheLabelAndTheBulges) {
  Open({Lamp("lamp", {0, 4}).With("Cable:CableRendererSerialized.component.swellAmount", "1")});
  // The heights are 1 plus a tenth of the root of the power, up to 1.5: 9 gives 1.3. The speeds
  // are 0.25 plus a tenth of the power, up to 2: 4 gives 0.65 and -2 gives 0.05. The bulges fit
  // half the root, rounded with halves to even, within 1 and 4: 9 gives 1.5 and so 2, 25 gives 2.5
  // and so 2, 49 gives 3.5 and so 4. A power of 0 has none.
  const struct {
    float power;
    const char* label;
    int bulges;
    float height;
    float speed;
  } cases[] = {{0, ".0", 0, 1, 0},         {0.49f, ".5", 1, 1.07f, 0.299f}, {4, "4.0", 1, 1.2f, 0.65f},
               {9, "9.0", 2, 1.3f, 1.15f}, {25, "25.0", 2, 1.5f, 2},        {36, "36.0", 3, 1.5f, 2},
               {49, "49.0", 4, 1.5f, 2},   {1e6f, "1000000.0", 4, 1.5f, 2}, {-2, "-2.0", 1, 1, 0.05f}};
  // The way forward on a circle of length 1, as points that leave one end come in at the other:
  // from 0.9 to 0.1 it is 0.2.
  const auto gap = [](float from, float to) { return to - from - std::floor(to - from); };

  for (const auto& [power, label, bulges, height, speed] : cases) {
    SCOPED_TRACE(power);
    DrawCable(CableOf("lamp"), Look(), power);
    // A power of 0 still draws as live; it differs from having no power at all.
    EXPECT_TRUE(LooksLive());
    EXPECT_TRUE(Look().powerIndicatorTransform->GetObject().Active());
    EXPECT_EQ(Look().powerAmountText->Text(), label);
    EXPECT_NEAR(Curve().swellAmount, height, 1e-5f);

    // A copy, because the next draw moves the points in place.
    const std::vector<float> points = Curve().points;
    ASSERT_THAT(points, AllOf(SizeIs(bulges), Each(AllOf(Ge(0), Le(1)))));
    DrawCable(CableOf("lamp"), Look(), power);
    for (int i = 0; i < bulges; ++i) {
      EXPECT_NEAR(gap(points[0], points[i]), static_cast<float>(i) / static_cast<float>(bulges), 1e-5f);
      // The gap runs from the new point to the old one, so the bulges travel toward the start of
      // the curve.
      EXPECT_NEAR(gap(Curve().points[i], points[i]), speed * RunningGame::frameTime, 1e-5f);
    }
  }
}

TEST_F(CableTest, TheLabelIsTheRoundedTenthOfAnyFloatWithHalvesAwayFromZero) {
  Open({Lamp("lamp", {0, 4})});
  const float most = std::numeric_limits<float>::max();
  const float infinity = std::numeric_limits<float>::infinity();
  // The values 0.25, -0.25, 1.25 and 2.25 are exact halves in a float and round away from zero.
  // 9.95f lies just below 9.95 and gives 9.9, while 0.05f lies just above 0.05 and gives .1. A
  // zero before the point is dropped, and so is the sign of what rounds to zero.
  const std::pair<float, const char*> cases[] = {
      {0.95f, ".9"},  // Just below 0.95, although ten times it rounds to 9.5 in a float.
      {0.25f, ".3"},
      {1.25f, "1.3"},
      {-0.25f, "-.3"},
      {9.95f, "9.9"},
      {0.05f, ".1"},
      {0.04f, ".0"},
      {-0.04f, ".0"},
      {1e-45f, ".0"},
      {2.25f, "2.3"},
      {99.95f, "99.9"},
      {123456.789f, "123456.8"},
      {16777215, "16777215.0"},
      {most, "340282346638528859811704183484516925440.0"},
      {-most, "-340282346638528859811704183484516925440.0"},
      {infinity, "inf"},
      {-infinity, "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"}};
  for (const auto& [power, label] : cases) {
    DrawCable(CableOf("lamp"), Look(), power);
    EXPECT_EQ(Look().powerAmountText->Text(), label) << power;
  }
}

TEST_F(CableTest, AnyFloatOfPowerDrawsAFiniteTube) {
  Open({Lamp("lamp", {0, 4}).With("Cable:CableRendererSerialized.component.swellAmount", "1")});
  const float most = std::numeric_limits<float>::max();
  const float infinity = std::numeric_limits<float>::infinity();
  // Beyond the ceiling of the power pass a power draws as that ceiling, and not-a-number as none.
  const std::pair<float, int> cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 0}, {infinity, 4}, {-infinity, 1}, {most, 4}, {-most, 1}};
  for (const auto& [power, bulges] : cases) {
    SCOPED_TRACE(power);
    // Bulges move on from where the last draw left them, so a bad value kept by one draw would
    // show in the next.
    for (int frame = 0; frame < 3; ++frame) DrawCable(CableOf("lamp"), Look(), power);
    EXPECT_THAT(Curve().points, AllOf(SizeIs(bulges), Each(AllOf(Ge(0), Le(1)))));
    EXPECT_THAT(Curve().swellAmount, AllOf(Ge(1), Le(1.5f)));
    for (const Vector3& vertex : Look().lineRenderer3D->meshFilter->sharedMesh->Vertices()) {
      ASSERT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.z));
    }
  }
}

TEST_F(CableTest, OutOfViewItMovesButIsNotRedrawn) {
  Open({Lamp("lamp", {0, 4})});
  TransformOf("lamp").SetPosition({40, 4, 0});
  game.RunFrames(300);
  // A copy of the path as last drawn. The lamp then moves on while still out of view, so a redraw
  // would change it.
  const std::vector<Vector3> drawn = Look().lineRenderer3D->pathData.positions;

  TransformOf("lamp").SetPosition({50, 4, 0});
  game.RunFrames(10);
  EXPECT_GT(CableOf("lamp").particlePositions.front().x, 50);
  EXPECT_EQ(Look().lineRenderer3D->pathData.positions, drawn);
}

// The labels keep clear of the numbers near their cables only, so a number that is missed can be covered.
TEST(AreaGridTest, NearARegionAreEveryAreaThatOverlapsItAndFewOthers) {
  const auto overlap = [](const Rect& a, const Rect& b) {
    // Areas that merely touch do not overlap, and one with a not-a-number in it overlaps nothing,
    // as its comparisons are false.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
  };
  // The fixed seed gives the same rectangles in each run.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> place(-60, 60);
  // Sizes average 2, with a few much larger, so that areas of very different extent share the
  // grid.
  std::exponential_distribution<float> size(0.5f);
  const auto someRect = [&] { return Rect{{place(random), place(random)}, {size(random), size(random)}}; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float huge = std::numeric_limits<float>::max();

  AreaGrid grid;
  // Filling the grid again after Clear shows that it can be reused.
  for (int filling = 0; filling < 3; ++filling) {
    grid.Clear();
    // The fixed areas are the awkward ones: touching the origin, far wider than the rest, without
    // a valid place, and reaching from the lowest float up to 0.
    std::vector<Rect> areas{{{-2, -2}, {2, 2}},
                            {{0, 0}, {0.5f, 0.5f}},
                            {{-100, -1}, {200, 2}},
                            {{nan, 0}, {1, 1}},
                            {{-huge, -huge}, {huge, huge}}};
    for (int i = 0; i < 300; ++i) areas.push_back(someRect());
    for (const Rect& area : areas) grid.Add(area);
    std::vector<Rect> regions{{{0, 0}, {0, 0}},
                              {{-0.1f, -0.1f}, {0.1f, 0.1f}},
                              {{-50, -50}, {100, 100}},
                              {{nan, nan}, {1, 1}},
                              {{huge, 0}, {1, 1}}};
    for (int i = 0; i < 300; ++i) regions.push_back(someRect());
    std::size_t found = 0;
    for (const Rect& region : regions) {
      const std::span<const Rect> near = grid.Near(region);
      found += near.size();
      for (const Rect& area : areas) {
        if (!overlap(area, region)) continue;
        // Near returns rectangles and not indices, so an area is recognised by its corner.
        EXPECT_TRUE(std::ranges::any_of(near, [&](const Rect& candidate) { return candidate.min == area.min; }))
            << "(" << area.min.x << ", " << area.min.y << ") missed near (" << region.min.x << ", " << region.min.y
            << ")";
      }
    }
    // With 305 areas and 305 regions the bound is 9302, or about 30 candidates a region. A grid
    // that returned all areas would find each overlap too, but fail here.
    EXPECT_LT(found, regions.size() * areas.size() / 10) << "most areas are never looked at";
  }
}

}  // namespace
}  // namespace test
