#include "platform/physics/physics.h"
#include "support/allocations.h"
#include "tween/tween_fixture.h"

namespace test {
namespace {

using namespace platform;
using namespace Integration;
using Ecs::Entity;
using Pelko::Tween::Tween;
using LoopType = Pelko::Tween::TimeLine::LoopType;

/// Holds `token`, and so shows whether its frame was freed.
Coroutine Idle(std::shared_ptr<int> token) {
  for (;;) {
    ++*token;
    co_yield nextFrame;
  }
}

/// The fixture level with everything going at once: tweens, a routine, spawns of each kind, and a visitor that a tween
/// takes in and out of the gate.
class BusyLevelTest : public TweenFixture {
 protected:
  struct Seen {
    int clicks = 0;
    int entries = 0;
    int exits = 0;
  };

  void LoadBusyLevel() {
    LoadFullLevel(R"({ "behaviours": { "TweenSerialized": { "timeLineDataList": [{ "loopType": "Loop",
      "tweens": [{ "type": "RotateAxisTD", "duration": 1, "angle": 360, "axis": [0, 1, 0] }] }] } } })");
    button = EntityOf("Button");
    gate = EntityOf("Gate");
    ball = EntityOf("Ball");
    Tween(BindToEntity(Named("Visitor"), TheWorld()), false, LoopType::PingPong)
        .MoveTo(0.25f, {10, 0, 0}, Easing::SmoothStop2)
        .AddCallback([held = token] { ++*held; })
        .Start();
    Manager().GetSystem<UISystem>()->StartCoroutine(Idle(token));
    GameObjectEntity::CreateEntityRecursive(TheWorld(), Template("Cart"));
    GameObjectEntity::CreateEntity(TheWorld(), Template("Crate"));
    SpawnSpark().Destroy();
    SpawnSpark();
    SpawnSpark().Destroy();
  }

  Entity SpawnSpark() {
    const Entity spark = GameObjectEntity::CreateEntityPooled(TheWorld(), Template("Spark"));
    Tween(spark).Jump(0.2f, Axis::up).Start();
    return spark;
  }

  /// Clicks the button in every other frame.
  Seen Play(int frames) {
    Seen seen;
    for (int frame = 0; frame < frames; ++frame) {
      PointerFrame(onButton, frame % 2 == 0);
      seen.clicks += button.HasTag<ButtonClickedTag>();
      seen.entries += gate.HasComponent<TriggerEnteredEventComp>();
      seen.exits += gate.HasComponent<TriggerExitEventComp>();
    }
    return seen;
  }

  std::shared_ptr<int> token = std::make_shared<int>();
  Entity button;
  Entity gate;
  Entity ball;
};

TEST_F(BusyLevelTest, FiftyLoadsLeaveNothingOfTheLevelsBefore) {
  std::size_t objects = 0;
  for (int load = 0; load < 50; ++load) {
    const Entity former = gate;
    LoadBusyLevel();
    Play(6);
    Tween(ball).AddCallback([] { FAIL() << "a chain that was never started outlived its level"; });

    EXPECT_FALSE(former.IsAlive());
    EXPECT_EQ(token.use_count(), 3);  // The fixture, the routine and the visitor's callback.
    if (load == 0) objects = Object::LiveCount();
    ASSERT_EQ(Object::LiveCount(), objects);
    ASSERT_EQ(Physics::ObjectCount(), 6);
  }
}

TEST_F(BusyLevelTest, AWarmFrameWithoutSpawnsAllocatesNothing) {
  LoadBusyLevel();
  ball.Destroy();  // While a body is free to move, Bullet allocates nodes for its own search tree.
  Play(60);
  Play(60);
  const Entity expiring = SpawnSpark();

  Seen seen;
  EXPECT_EQ(CountAllocations([&] { seen = Play(60); }), 0u);
  EXPECT_FALSE(expiring.IsAlive());
  EXPECT_EQ(seen.clicks, 30);
  EXPECT_EQ(seen.entries, 4);
  EXPECT_EQ(seen.exits, 4);
}

TEST_F(BusyLevelTest, PublishingACollisionAllocatesNothingOnceWarm) {
  LoadBusyLevel();
  const auto dropAndPublish = [&] {
    GetTransform(ball).SetPosition({20, 2, 0});
    for (int step = 0; step < 50; ++step) Manager().FixedUpdate();
    return CountAllocations([&] { Manager().Update(); });
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) dropAndPublish();

  EXPECT_EQ(dropAndPublish(), 0u);
  EXPECT_TRUE(ball.HasComponent<OnCollisionEnterEventComp>() && ball.HasComponent<OnCollisionExitEventComp>());
}

}  // namespace
}  // namespace test
