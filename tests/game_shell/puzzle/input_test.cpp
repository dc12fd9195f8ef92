/*
 * Plays levels with a simulated finger and checks what presses, drags and releases do to plugs,
 * items and the camera. Most steps go through the player, which carries things in board
 * coordinates; a few tests set the pointer directly to get a release or a move that the player
 * would not make. The results are read from components: the outlet a cable refers to, the outline
 * and collider of an item, the power of a lamp and the place of the camera.
 */
#include "platform/input/input.h"

#include "game/input/movable_comp.h"
#include "game_shell/puzzle/puzzle_fixture.h"
#include "platform/input/device.h"
#include "platform/scene/scene.h"

namespace test {
namespace {

using namespace platform;
using namespace TheGame::Scripts;
using PelkoGame::PrefabReferences;
using TheGame::Scripts::Outlet::OutletComp;
using TheGame::Scripts::Outlet::SourceOutletComp;

class GameInputTest : public PuzzleFixture {
 protected:
  static MovableComp& Movable(std::string_view item) { return Find(item).GetComponent<MovableComp>(); }
  // A held item shows its outline and has its collider off; one at rest has it the other way
  // round. Each call also checks that exactly one of the two is enabled.
  static bool IsHeld(std::string_view item) {
    EXPECT_NE(Movable(item).boxCollider->Enabled(), Movable(item).outline->Enabled());
    return Movable(item).outline->Enabled();
  }

  /// Does `grab` while the menu is still opening, and lets go once the level stands still.
  void ReleaseWhilePaused(const std::function<void()>& grab) {
    // The level still takes input while the menu opens, so the grab works. The finger is lifted
    // when nothing moves any more, and the level must find that out after it resumes.
    BeginPause();
    grab();
    ASSERT_TRUE(ComesTo(States::Paused));
    // The release must come before the click, which uses the same pointer.
    player.Release();
    player.Click("Resume");
    ASSERT_TRUE(ComesTo(States::Game));
  }
};

TEST_F(GameInputTest, APlugPushesAnotherOut) {
  Open({Source("source", {0, 5}, 2), Lamp("first", {-2, 3}), Lamp("second", {0.5f, 3})});
  Plug("first", "source");
  // Any sparks from the first plug must have gone out, so that those found later belong to the
  // second.
  game.RunFrames(30);
  ASSERT_FALSE(Scene::Find("Sparks"));

  Plug("second", "source");
  EXPECT_TRUE(CableOf("first").outletEntity.IsNull());
  EXPECT_EQ(PowerOf("first"), std::nullopt);
  EXPECT_EQ(PowerOf("second"), 2);
  EXPECT_THAT(Scene::Find("Sparks")->GetTransform().Position(), Near(Vector3(PositionOf("source/Outlet1"), 0)));
}

TEST_F(GameInputTest, APlugDroppedOnAnOutletBeyondItsReachStaysOut) {
  // The outlet's plug point lies `beyondReach` past the reach of the lamp "far", straight below it.
  struct Case {
    float beyondReach;
    int outlet;  // The first is taken by "near".
  };
  for (const auto& [beyondReach, outlet] : {Case{0.1f, 0}, Case{0.1f, 1}, Case{-0.1f, 0}}) {
    SCOPED_TRACE(testing::Message() << beyondReach << " beyond reach, outlet " << outlet);
    // This first level is there to measure the plug point, the offset of the cable's start and the
    // reach. The second is then built with the lamp at the right distance.
    Open({Source("source", {0, 5}, 2), Lamp("near", {-2, 3}), Lamp("far", {0, -3})});
    const Vector3 plugPoint =
        Find("source").GetComponent<SourceOutletComp>().outlets[outlet].GetComponent<OutletComp>().plugPos->Position();
    const Vector3 ownerOffset = CableOf("far").startPosTransform->Position() - Vector3(PositionOf("far"), 0);
    const float reach = CableOf("far").Reach();
    const float depth = ownerOffset.z - plugPoint.z;
    // The reach is a distance in space, and part of it goes into depth, so the height follows from
    // Pythagoras. Without depth, a reach of 3.75 and 0.1 beyond it would put the lamp 3.85 below.
    const float below = std::sqrt((reach + beyondReach) * (reach + beyondReach) - depth * depth);
    Open({Source("source", {0, 5}, 2), Lamp("near", {-2, 3}),
          Lamp("far", Vector2(plugPoint - ownerOffset) - Vector2(0, below))});
    Plug("near", "source");
    game.RunFrames(30);
    ASSERT_FALSE(Scene::Find("Sparks"));

    player.GrabPlug(Find("far"));
    player.CarryTo(Vector2(plugPoint));
    game.RunFrames(3);
    // A copy of where the plug hangs, to measure the fall from.
    const Vector3 held = CableOf("far").particlePositions.back();
    player.Release();
    if (beyondReach < 0) {
      EXPECT_TRUE(IsPlugged("far"));
      EXPECT_FALSE(IsPlugged("near"));
      EXPECT_TRUE(Scene::Find("Sparks"));
      // A cable this close to its limit could still be pulled out by its own overstretching, so it
      // is watched for a while.
      game.RunFrames(60);
      EXPECT_TRUE(IsPlugged("far")) << "just within reach, it stays in";
      continue;
    }
    EXPECT_FALSE(IsPlugged("far"));
    EXPECT_TRUE(IsPlugged("near"));
    EXPECT_FALSE(Scene::Find("Sparks"));
    EXPECT_LT(Distance(CableOf("far").particlePositions.back(), held), 0.25f) << "it falls from where it was held";
    game.RunFrames(60);
    EXPECT_LT(CableOf("far").particlePositions.back().y, held.y - 2);
    EXPECT_FALSE(IsPlugged("far"));
  }
}

// The plug stops at its reach while the finger goes on; the player sees it where it hangs, and drops it there. There
// it goes only into a free outlet: the finger aimed elsewhere, and a cable knocked out would be a surprise.
TEST_F(GameInputTest, APlugHeldBeyondItsReachIsTriedWhereItHangs) {
  struct Case {
    const char* what;
    Vector2 fingerFromOutlet;  // Where the plug is carried, from the plug point of the outlet.
    bool taken;                // Another lamp's plug is in the outlet.
    bool goesIn;
  };
  for (const auto& [what, fingerFromOutlet, taken, goesIn] :
       {Case{"beyond reach, the plug over the outlet", {0, 1.5f}, false, true},
        Case{"beyond reach, the plug over a taken outlet", {0, 1.5f}, true, false},
        Case{"beyond reach, the plug over nothing", {-3, 0}, false, false}, Case{"within reach", {}, false, true},
        Case{"within reach of a taken outlet", {}, true, true}}) {
    SCOPED_TRACE(what);
    // The second outlet's plug point lies a little within the reach of the lamp, straight above it.
    Open({Source("source", {0, 5}, 2), Lamp("lamp", {0, -3})});
    const Vector3 plugPoint =
        Find("source").GetComponent<SourceOutletComp>().outlets[1].GetComponent<OutletComp>().plugPos->Position();
    const Vector3 ownerOffset = CableOf("lamp").startPosTransform->Position() - Vector3(PositionOf("lamp"), 0);
    // The plug point is 0.15 within reach. When the finger goes 1.5 higher, the plug stops about
    // 0.15 past the plug point and so still hangs over the outlet. When the finger goes 3 to the
    // left, the plug is drawn away from it.
    const float apart = CableOf("lamp").Reach() - 0.15f;
    const float depth = ownerOffset.z - plugPoint.z;
    Open({Source("source", {0, 5}, 2), Lamp("other", {2, 3}),
          Lamp("lamp", Vector2(plugPoint - ownerOffset) - Vector2(0, std::sqrt(apart * apart - depth * depth)))});
    if (taken) {
      Plug("other", "source", 1);
      game.RunFrames(30);
      ASSERT_FALSE(Scene::Find("Sparks"));
    }

    player.GrabPlug(Find("lamp"));
    player.CarryTo(Vector2(plugPoint) + fingerFromOutlet);
    game.RunFrames(3);
    // Guards the set-up: the finger must be within reach exactly in the cases where it is on the
    // outlet.
    ASSERT_EQ(CableOf("lamp").Reaches(Vector3(Vector2(plugPoint) + fingerFromOutlet, 0)),
              fingerFromOutlet == Vector2());
    player.Release();
    game.RunFrames(60);
    EXPECT_EQ(IsPlugged("lamp"), goesIn);
    EXPECT_EQ(PowerOf("lamp"), goesIn ? std::optional(2.0f) : std::nullopt);
    // The other plug stays unless the lamp's has pushed it out.
    EXPECT_EQ(IsPlugged("other"), taken && !goesIn);
  }
}

TEST_F(GameInputTest, APlugDroppedOnNothingFalls) {
  Open({Source("source", {0, 5}, 2), Lamp("lamp", {-2, 3})});
  Plug("lamp", "source");
  game.RunFrames();
  player.GrabPlug(Find("lamp"));
  EXPECT_FALSE(IsPlugged("lamp"));
  EXPECT_FALSE(IsHeld("source")) << "the plug comes before the item under it";

  player.CarryTo({0.4f, 3.5f});
  player.Release();
  game.RunFrames(60);
  EXPECT_FALSE(IsPlugged("lamp"));
  EXPECT_LT(CableOf("lamp").particlePositions.back().y, 1);
}

TEST_F(GameInputTest, OnlyThePlugPicksACable) {
  Open({Lamp("lamp", {0, 4})});
  // The rope must hang still, because the points to press are worked out from it once.
  game.RunFrames(300);
  const CableComp& cable = CableOf("lamp");
  const Vector2 plug = cable.particlePositions[11];
  // The plug extends beyond the last particle, by 1.25 times the last link.
  const Vector2 tip = plug + 1.25f * (plug - Vector2(cable.particlePositions[10]));
  // A press counts within about 0.5 of the plug: 0.48 beside it or below its tip picks it, 0.52
  // does not. The last point lies on the cable itself, away from the plug.
  const std::pair<Vector2, bool> cases[] = {{plug + Vector2(0.48f, 0), true},
                                            {plug + Vector2(0.52f, 0), false},
                                            {tip - Vector2(0, 0.48f), true},
                                            {tip - Vector2(0, 0.52f), false},
                                            {cable.particlePositions[7], false}};
  for (const auto& [point, picks] : cases) {
    player.Press(point);
    EXPECT_EQ(cable.hasTargetPos, picks) << testing::PrintToString(point);
    player.Release();
    // A picked plug has been moved, so the rope needs time to return to where the points were
    // measured.
    game.RunFrames(300);
  }
}

TEST_F(GameInputTest, DraggingEitherEndAwayPullsThePlug) {
  for (const char* item : {"lamp", "source"}) {
    SCOPED_TRACE(item);
    Open({Source("source", {0, 5}, 2), Lamp("lamp", {-2, 3})});
    Plug("lamp", "source", 1);
    // A short move toward the other end, to the right for the lamp and to the left for the source,
    // keeps the cable within reach and the power on.
    player.Drag(Find(item), PositionOf(item) + Vector2(item[0] == 'l' ? 0.3f : -0.3f, 0));
    EXPECT_EQ(PowerOf("lamp"), 2);

    // This is more than 7 units from the other end, about twice the reach.
    player.Drag(Find(item), {1, -4});
    EXPECT_THAT(PositionOf(item), Near(Vector2(1, -4), 0.01f));
    EXPECT_FALSE(IsPlugged("lamp"));
    EXPECT_EQ(PowerOf("lamp"), std::nullopt);
  }
}

TEST_F(GameInputTest, TheOutlineForetellsTheDropAndAnUnequalItemSendsItBack) {
  Open({Source("held", {0, 5}, 2), Source("equal", {0, 1}, 2), Source("unequal", {0, -3}, 3)});
  const PrefabReferences& colors = game.Shared<PrefabReferences>();
  player.GrabItem(Find("held"));
  EXPECT_TRUE(IsHeld("held"));

  // At 3 the item is over free board, at 1.5 over its equal and at -2.5 over the unequal one,
  // where it is then let go.
  for (const auto& [y, color] :
       {std::pair(3.0f, colors.validPlacementOutlineColor), std::pair(1.5f, colors.validMergeOutlineColor),
        std::pair(-2.5f, colors.nonValidPlacementOutlineColor)}) {
    player.CarryTo({1, y});
    EXPECT_THAT(PositionOf("held"), Near(Vector2(1, y), 0.01f));
    EXPECT_EQ(Movable("held").outline->color, color) << y;
  }

  player.Release();
  // It returns to exactly where it was picked up.
  EXPECT_EQ(PositionOf("held"), Vector2(0, 5));
  EXPECT_FALSE(IsHeld("held"));
}

TEST_F(GameInputTest, AFixedSourceTakesPlugsButNeitherMovesNorMerges) {
  Open({Piece{"Pieces/FixedSource2", "fixed", {0, 5}}.With("Source:SourceOutletSerialized.component.outputMagnitude",
                                                           "2"),
        Source("loose", {0, -3}, 2), Lamp("lamp", {-2, 2.8f})});
  Plug("lamp", "fixed/Source");
  EXPECT_EQ(PowerOf("lamp"), 2);

  // The merge is refused, so the loose source goes back to its place.
  player.Merge(Find("loose"), Find("fixed/Source"));
  EXPECT_EQ(PositionOf("loose"), Vector2(0, -3));

  // Pressed directly on the body of the source, as there is nothing to pick up that the player
  // could carry.
  player.Press({-1, 5});
  player.MoveTo({-1, 4});
  player.Release();
  EXPECT_EQ(PositionOf("fixed/Source"), Vector2(0, 5));
}

TEST_F(GameInputTest, TheCameraPansAndStopsAtTheEdge) {
  Open({Source("source", {2, 0}, 2)});
  // Measured before the first pan: with the camera at the origin, the corner of the screen is half
  // a view away from it. The item's bounds are taken at rest too.
  const Vector2 screenful = 2.0f * Player::PointAt(Device::Get().ScreenSize());
  const Bounds item = Movable("source").boxCollider->WorldBounds();

  player.Pan({1, -2});
  EXPECT_THAT(CameraPosition(), Near(Vector2(1, -2), 0.01f));

  // Four pans of 4 go well past the limit, so the camera must have come to rest at it.
  for (int i = 0; i < 4; ++i) player.Pan({4, 4});
  // The camera may go three eighths of a view beyond the outermost item.
  EXPECT_THAT(CameraPosition(), Near(Vector2(item.Max()) + 0.375f * screenful, 0.01f));

  // On this side it is the origin that bounds the area.
  for (int i = 0; i < 6; ++i) player.Pan({-4, -4});
  EXPECT_THAT(CameraPosition(), Near(Vector2(0, item.Min().y) - 0.375f * screenful, 0.01f));
}

TEST_F(GameInputTest, NoPanFromTheInterfaceOrWithALockedCamera) {
  Open({Source("source", {2, 0}, 2)});
  // The press begins on a button, and the drag that follows leaves it. Where the press began
  // decides, so the camera stays.
  player.PressPixel(Scene::Find("Pause")->GetTransform().Position());
  player.MoveTo({0, 3});
  player.Release();
  EXPECT_EQ(CameraPosition(), Vector2(0, 0));

  game.Shared<PelkoGame::LevelState>().cameraLocked = true;
  player.Pan({1, 1});
  EXPECT_EQ(CameraPosition(), Vector2(0, 0));
}

TEST_F(GameInputTest, AnItemReleasedDuringAPauseIsDroppedWhereItWas) {
  Open({Source("source", {0, -6}, 2)});
  ReleaseWhilePaused([&] {
    player.Press({1, -6});
    ASSERT_TRUE(IsHeld("source"));
  });
  EXPECT_FALSE(IsHeld("source"));
  // A held item rides 0.5 above the finger, so a finger at -6 leaves it at -5.5.
  EXPECT_THAT(PositionOf("source"), Near(Vector2(1, -5.5f), 0.01f));

  // A fresh drag shows that nothing of the interrupted one remains.
  player.Drag(Find("source"), {0, 3});
  EXPECT_THAT(PositionOf("source"), Near(Vector2(0, 3), 0.01f));
}

TEST_F(GameInputTest, APlugReleasedDuringAPauseIsLetGo) {
  Open({Lamp("lamp", {0, -3})});
  ReleaseWhilePaused([&] {
    player.GrabPlug(Find("lamp"));
    ASSERT_TRUE(CableOf("lamp").hasTargetPos);
  });
  EXPECT_FALSE(CableOf("lamp").hasTargetPos);

  // The pointer moves far without being held. A drag still thought to be going on would take the
  // camera along.
  Input::Get().MovePointer({100, 100});
  game.RunFrames();
  EXPECT_EQ(CameraPosition(), Vector2(0, 0)) << "a pointer that is not held must not pan";
}

TEST_F(GameInputTest, AReleaseAndAPressWithinOneFrameDropTheItemWhereItWas) {
  Open({Source("source", {0, 3}, 2)});
  player.GrabItem(Find("source"));
  // No frame runs between this release and the next press, so the pointer reads as held in the
  // frames before and after. The release must be noticed all the same.
  Input::Get().SetPointerHeld(false);
  player.Press({0, -3});
  EXPECT_FALSE(IsHeld("source"));
  // The item stays by its old place and does not jump to the new press at -3.
  EXPECT_THAT(PositionOf("source"), Near(Vector2(0, 3), 0.01f));
}

}  // namespace
}  // namespace test
