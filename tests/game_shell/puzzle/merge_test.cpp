/*
 * Lays out small boards, drops one piece on another as a player would, and reads back the panels,
 * positions and surviving entities. The early tests settle which pairs merge and what comes out of
 * them; the later ones follow cables, timing and the end of a level. A merge takes time: the
 * dropped item slides to its partner, the partner then takes the new number and pops, and no
 * MergeComp is left once that is over. Devices differ in that both give way to the next kind, at
 * the partner's place.
 */
#include <climits>

#include "game/cable/cable_renderer_comp.h"
#include "game/device/device_comps.h"
#include "game/goal/level_events.h"
#include "game/merge/merge_system.h"
#include "game_shell/puzzle/puzzle_fixture.h"
#include "platform/scene/scene.h"

namespace test {
namespace {

using namespace platform;
using namespace TheGame::Scripts;
using Merge::MergeComp;
using testing::IsEmpty;
using testing::SizeIs;

using MergeTest = PuzzleFixture;

const Vector2 above{0, 4};
const Vector2 below{0, -2};

TEST_F(MergeTest, EqualItemsBecomeOneStrongerItem) {
  using Make = Piece (*)(std::string, Vector2, int, int);
  // Two sources of 4 give 8 and two multipliers of 3 give x9. The last three cases leave the int
  // range and stop at INT_MAX: 1 << 30 doubled is 2147483648, one too many.
  const std::tuple<Make, int, const char*> cases[] = {{Source, 4, "8"},
                                                      {Multiplier, 3, "x9"},
                                                      {Adder, 2, "+4"},
                                                      {Adder, -3, "x-1"},
                                                      {Source, 1 << 30, "2147483647"},
                                                      {Multiplier, 65536, "x2147483647"},
                                                      {Adder, INT_MAX, "+2147483647"}};
  for (const auto& [make, number, panel] : cases) {
    SCOPED_TRACE(panel);
    Open({make("dropped", above, number, 2), make("partner", below, number, 2)});
    player.Merge(Find("dropped"), Find("partner"));
    EXPECT_EQ(PanelOf("partner"), panel);
    EXPECT_FALSE(Scene::Find("dropped"));
    // Both items had two outlets, so two are left only if the dropped one took its own along.
    EXPECT_THAT(game.EntitiesWith<Outlet::OutletComp>(), SizeIs(2));
  }
}

TEST_F(MergeTest, AnyDifferenceKeepsThemApart) {
  const auto leadingTo = [](const Piece& lamp, const char* next) {
    return lamp.With(":DeviceSerialized.component.nextDevice", next);
  };
  // The first six pairs differ in number, outlet count, kind or operation, and the seventh in the
  // next device. The last pair is alike, but has no next device to become.
  const std::pair<Piece, Piece> cases[] = {{Source("a", above, 2), Source("b", below, 4)},
                                           {Source("a", above, 2, 1), Source("b", below, 2, 2)},
                                           {Source("a", above, 2), Adder("b", below, 2)},
                                           {Adder("a", above, 2), Adder("b", below, 3)},
                                           {Adder("a", above, 2, 1), Adder("b", below, 2, 2)},
                                           {Adder("a", above, 2), Multiplier("b", below, 2)},
                                           {Lamp("a", above), leadingTo(Lamp("b", below), R"("@Pieces/Computer")")},
                                           {leadingTo(Lamp("a", above), "null"), leadingTo(Lamp("b", below), "null")}};
  for (const auto& [a, b] : cases) {
    SCOPED_TRACE(a.ToJson() + b.ToJson());
    Open({a, b});
    player.Merge(Find("a"), Find("b"));
    EXPECT_EQ(PositionOf("a"), above);
    // Asked the other way round from the drop above, as the answer must not depend on which item
    // is carried.
    EXPECT_FALSE(Merge::MergeSystem::CanMerge(Find("b"), Find("a")));
  }
}

TEST_F(MergeTest, TwoDevicesBecomeTheNextKindAndLeaveNothingBehind) {
  Open({Source("source", {0, 5}, 2), Lamp("partner", {-2, 3}), Lamp("dropped", below)});
  Plug("partner", "source");
  player.Merge(Find("dropped"), Find("partner"));

  EXPECT_EQ(game.EntitiesWith<Device::DeviceComp>(), std::vector{Find("Fan")});
  EXPECT_EQ(PositionOf("Fan"), Vector2(-2, 3));
  // The one cable and the one line are the Fan's; a leftover from either lamp would raise the
  // count.
  EXPECT_THAT(game.EntitiesWith<CableComp>(), SizeIs(1));
  EXPECT_THAT(Scene::FindAll<Pelko::LineRenderer3D::LineRenderer3D>(), SizeIs(1));

  game.RunFrames(90);
  // This is the outlet that the partner's cable was in, so it must have come free.
  Plug("Fan", "source");
  EXPECT_EQ(PowerOf("Fan"), 2);
}

TEST_F(MergeTest, TheDroppedSourcesCablesFallAndThePartnersStay) {
  Open({Source("partner", {0, 5}, 2), Source("dropped", {0, 3.6f}, 2), Lamp("stays", {-2.9f, 4}).WithCable(16),
        Lamp("falls", {0, 1.8f}).WithCable(16)});
  Plug("stays", "partner");
  Plug("falls", "dropped", 1);
  player.Merge(Find("dropped"), Find("partner"));
  game.RunFrames(90);
  EXPECT_EQ(PowerOf("stays"), 4);
  // No value at all means that the cable is not supplied, which differs from a power of 0.
  EXPECT_EQ(PowerOf("falls"), std::nullopt);
  EXPECT_LT(CableOf("falls").particlePositions.back().y, 0);

  Plug("falls", "partner", 1);
  EXPECT_EQ(PowerOf("falls"), 4);
}

TEST_F(MergeTest, ItSlidesThenPopsAndThePointerDoesNothingMeanwhile) {
  Open({Source("dropped", above, 2), Source("partner", {0, 0}, 2), Source("other", {0, -4}, 5)});
  player.Drag(Find("dropped"), {1.9f, 0});

  // The slide takes 0.19 s, and the release's own frame was the first of its six.
  for (int frame = 1; frame <= 6; ++frame) {
    // The slide speeds up as it goes: at t = 0.5 it has covered a quarter of the way and is at 1.9
    // * 0.75 = 1.425. The cap at 1 holds it on the partner in the last frame.
    const float t = std::min(static_cast<float>(frame) * RunningGame::frameTime / 0.19f, 1.0f);
    EXPECT_THAT(PositionOf("dropped"), Near(Vector2(1.9f * (1 - t * t), 0), 0.01f)) << frame;
    EXPECT_EQ(PanelOf("partner"), "2");
    // Each press also runs the next frame, which moves the slide on.
    player.Press({1, -4});
  }
  EXPECT_FALSE(Scene::Find("dropped"));
  EXPECT_EQ(PanelOf("partner"), "4");
  // The pop starts at 1.1 and shrinks to 1 within 0.15 s; one frame of it has passed.
  EXPECT_THAT(TransformOf("partner").LocalScale(), Near(Vector3(1.1f - 0.1f * RunningGame::frameTime / 0.15f)));

  player.Release();
  game.RunFrames(3);
  EXPECT_THAT(game.EntitiesWith<MergeComp>(), IsEmpty());
  EXPECT_EQ(TransformOf("partner").LocalScale(), Vector3(1));
  EXPECT_EQ(PositionOf("other"), Vector2(0, -4));
}

TEST_F(MergeTest, AMergeUnderWayWhenTheLevelEndsIsFinished) {
  for (const int end : {States::LevelCompleted, States::LevelFailed}) {
    SCOPED_TRACE(end);
    Open({Source("dropped", above, 4), Source("partner", below, 4)});
    player.GrabItem(Find("dropped"));
    player.CarryTo(below + Vector2(0.6f, 0));
    auto& events = game.Controller().manager->eventManager;
    // Sent while the item is still held, so that the level's end and the merge overlap.
    end == States::LevelCompleted ? events.SendEvent(TheGame::LevelCompleteEvent())
                                  : events.SendEvent(TheGame::LevelFailedEvent());
    player.Release();
    game.RunFrames(30);

    EXPECT_EQ(game.State(), end);
    EXPECT_FALSE(Scene::Find("dropped"));
    EXPECT_EQ(PanelOf("partner"), "8");
    EXPECT_EQ(TransformOf("partner").LocalScale(), Vector3(1));
    EXPECT_THAT(game.EntitiesWith<MergeComp>(), IsEmpty());
  }
}

}  // namespace
}  // namespace test
