#include <optional>

#include "ecs_engine_integration/level_fixture.h"
#include "support/allocations.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using namespace DestroySystems;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The fixture level with a joystick and its listener, and healthy entities whose systems run every frame: a child
/// that follows its parent, and a spark that ends after its lifetime.
class DeadObjectsTest : public LevelFixture<> {
 protected:
  void LoadLevelWithStick() {
    LoadFullLevel(R"({ "name": "Stick", "rect": {}, "behaviours": { "Canvas": {}, "JoystickSerialized": {
        "knobContainerContainer": ".", "knobContainer": "./Base", "knob": "./Base/Knob" } },
      "children": [{ "name": "Base", "rect": { "sizeDelta": [100, 100] }, "children": [{ "name": "Knob", "rect": {} }] }] },
      { "name": "Player", "behaviours": { "JoystickListenerSerialized": {} } },
      { "name": "Holder", "children": [{ "name": "Child" }, { "name": "Box" }] })");
    parent = SpawnAt({8, 0, 0});
    child = SpawnAt();
    child.AddComponent(ParentComp{.parentEntity = parent});
  }

  Entity SpawnSpark() {
    const Entity spark = SpawnAt();
    spark.AddComponent(DestroyLaterComp{.lifeTime = 0.01f});
    return spark;
  }

  /// Clicks the button, moves the parent on, and runs a frame; then tells whether the click was heard and the child
  /// followed.
  bool HealthyFrame() {
    Transform& pose = GetTransform(parent);
    pose.SetPosition(pose.Position() + Axis::right);
    Named("Button").Get<Button>()->Click();
    RunFrames();
    return EntityOf("Button").HasTag<ButtonClickedTag>() && GetTransform(child).Position() == pose.Position();
  }

  Entity parent;
  Entity child;
};

TEST_F(DeadObjectsTest, OrphansOfEveryKindStopNoOtherSystem) {
  LoadLevelWithStick();
  EntityOf("Stick").Destroy();  // The listener still names it.
  const Entity orphanChild = BindToEntity(Named("Child"), TheWorld());
  orphanChild.AddComponent(ParentComp{.parentEntity = parent});
  const Entity orphanBox = BindToEntity(Named("Box"), TheWorld());
  orphanBox.AddComponent(DestroyOutOfScreenComp{.boundSize = Vector3(1)});
  Scene::DestroyNow(Named("Holder"));
  const Entity spark = SpawnSpark();

  EXPECT_TRUE(HealthyFrame());
  EXPECT_TRUE(spark.IsAlive());
  EXPECT_TRUE(HealthyFrame());
  EXPECT_FALSE(spark.IsAlive());
  EXPECT_FALSE(orphanChild.IsAlive() || orphanBox.IsAlive());
  EXPECT_EQ(CompOf<JoystickListenerComp>("Player").inputs.at(0).inputStarted, false);
}

TEST_F(DeadObjectsTest, AFaultOfOneEntityIsThrownOnceAfterTheSystemHandledTheOthers) {
  LoadLevelWithStick();
  const Entity fan = BindToEntity(Named("Child"), TheWorld());
  fan.AddComponent(JoystickListenerComp{.joystickEntities = {EntityOf("Stick")}, .inputs = {{.inputStarted = true}}});
  const Entity bare = TheWorld().NewEntity();
  bare.AddComponent(LinkComp{});
  CompOf<JoystickListenerComp>("Player").joystickEntities.at(0) = bare;  // A joystick must be one,
  SpawnAt().AddComponent(ParentComp{.parentEntity = bare});              // and a parent must have TransformComp.

  // Each throw still ends its phase for that frame, so the parent system is reached in the second.
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no JoystickComp")));
  EXPECT_FALSE(fan.GetComponent<JoystickListenerComp>().inputs.at(0).inputStarted);
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no TransformComp")));
  EXPECT_EQ(GetTransform(child).Position(), Vector3(8, 0, 0));
  EXPECT_TRUE(HealthyFrame());
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(DeadObjectsTest, AnEntityThatWasMendedIsServedInTheNextPass) {
  Entity first;
  Entity second;
  const auto listener = []() -> JoystickListenerComp& { return CompOf<JoystickListenerComp>("Player"); };
  const auto bare = [&] {
    const Entity entity = TheWorld().NewEntity();
    entity.AddComponent(LinkComp{});
    return entity;
  };
  const auto followEachOther = [&] {
    first = SpawnAt();
    second = SpawnAt();
    first.AddComponent(ParentComp{.parentEntity = second, .localPosition = {1, 0, 0}});
    second.AddComponent(ParentComp{.parentEntity = first, .localPosition = {1, 0, 0}});
  };
  const struct {
    const char* name;
    std::function<void()> spoil;
    std::function<void()> mend;
    std::function<bool()> served;
    std::size_t faulty = 1;  // The entities that fault.
  } cases[] = {
      {"a parent that gains its transform",
       [&] {
         first = bare();
         second = SpawnAt();
         second.AddComponent(ParentComp{.parentEntity = first, .localPosition = {0, 1, 0}});
       },
       [&] {
         SceneObject& object = Scene::Create();
         object.GetTransform().SetPosition({5, 0, 0});
         GameObjectEntity& view = object.Add<GameObjectEntity>();
         view.entity = first;
         first.AddComponent(TransformComp{.transform = object.GetTransform(), .gameObjectEntity = view});
       },
       [&] { return GetTransform(second).Position() == Vector3(5, 1, 0); }},
      {"a cycle that one leaves", followEachOther,
       [&] {
         first.RemoveComponent<ParentComp>();
         GetTransform(first).SetPosition({3, 0, 0});
       },
       [&] { return GetTransform(second).Position() == Vector3(4, 0, 0); }, 2},
      {"a cycle that one ends with", followEachOther, [&] { first.Destroy(); }, [&] { return !second.IsAlive(); }, 2},
      {"a stick that gains its component", [&] { listener().joystickEntities.at(0) = first = bare(); },
       [&] { first.AddComponent(JoystickComp{.joystickInputData = {.inputStarted = true}}); },
       [&] { return listener().inputs.at(0).inputStarted; }},
      {"inputs that grow to the sticks",
       [&] {
         first = TheWorld().NewEntity();
         first.AddComponent(JoystickComp{.joystickInputData = {.inputStarted = true}});
         listener().joystickEntities.push_back(first);
       },
       [&] { listener().inputs.resize(2); }, [&] { return listener().inputs.at(1).inputStarted; }},
  };
  for (const auto& [name, spoil, mend, served, faulty] : cases) {
    LoadLevelWithStick();
    spoil();
    RunFrames(3);
    EXPECT_EQ(log.TakeErrors().size(), faulty) << name;
    mend();
    RunFrames();
    EXPECT_TRUE(served()) << name;
    EXPECT_TRUE(HealthyFrame()) << name;
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << name;
  }
}

TEST_F(DeadObjectsTest, AFaultIsReportedOnceWhileItLastsAndAgainWhenItComesBack) {
  LoadLevelWithStick();
  const Entity bare = TheWorld().NewEntity();
  bare.AddComponent(LinkComp{});
  const auto listenTo = [&](Entity fan, Entity stick) {
    fan.AddComponent(JoystickListenerComp{.joystickEntities = {stick}, .inputs = {{.inputStarted = true}}});
    RunFrames();
    return log.TakeErrors().size();
  };
  const Entity fan = TheWorld().NewEntity();
  const std::pair<Entity, std::size_t> frames[] = {{bare, 1}, {bare, 0}, {EntityOf("Stick"), 0}, {bare, 1}};
  for (const auto& [stick, errors] : frames) EXPECT_EQ(listenTo(fan, stick), errors) << stick.ToString();
  EXPECT_EQ(listenTo(fan, EntityOf("Stick")), 0u);
  EXPECT_FALSE(fan.GetComponent<JoystickListenerComp>().inputs.at(0).inputStarted);

  // One that takes the slot of a faulty one is served from its first pass, whether it is sound or faulty itself.
  listenTo(fan, bare);
  fan.Destroy();
  const Entity heir = TheWorld().NewEntity();
  ASSERT_EQ(heir.id.idx, fan.id.idx);
  EXPECT_EQ(listenTo(heir, bare), 1u);
  EXPECT_EQ(listenTo(heir, EntityOf("Stick")), 0u);
  EXPECT_FALSE(heir.GetComponent<JoystickListenerComp>().inputs.at(0).inputStarted);
}

TEST_F(DeadObjectsTest, AHookThatFailsAsThePassEndsLeavesNoFaultOfItToTheNext) {
  LoadLevel();
  // The reset hook fails as the destruction of an orphan is applied, when the loop of the pass ends.
  TheWorld().SetCustomReset<LinkComp>([](LinkComp&) { throw std::runtime_error("the hook"); });
  const auto hook = [&] {
    const Entity orphan = SpawnAt();
    orphan.AddComponent(LinkComp{});
    orphan.AddComponent(ParentComp{});  // Of no parent, so it ends.
  };
  const std::array bares{TheWorld().NewEntity(), TheWorld().NewEntity()};  // Parents without TransformComp.
  for (const Entity bare : bares) bare.AddTag<MarkTag>();
  const auto faulty = [&](int cause) {
    const Entity child = SpawnAt();
    child.AddComponent(ParentComp{.parentEntity = bares.at(cause)});
    return child;
  };
  Entity first;
  const struct {
    std::function<void()> before;
    int cause;  // The parent named, -1 for none and 2 for the hook.
  } frames[] = {
      {[&] { first = faulty(0), hook(); }, 2},
      {[&] { first.Destroy(), faulty(1); }, 1},  // Neither the old fault again nor a new one hidden.
      {[] {}, -1},
      {[&] { first = faulty(0), hook(); }, 2},
      {[] {}, 0},  // Not reported yet, and it lasts.
      {[] {}, -1},
  };
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    frames[frame].before();
    RunFrames();
    const std::vector<std::string> errors = log.TakeErrors();
    const int cause = frames[frame].cause;
    ASSERT_EQ(errors.size(), cause < 0 ? 0u : 1u) << "frame " << frame + 1;
    EXPECT_THAT(errors, Each(HasSubstr(cause == 2  ? "the hook"
                                       : cause < 0 ? ""
                                                   : bares.at(cause).ToString())))
        << "frame " << frame + 1;
  }
}

/// Runs the work that it is given in its next update.
struct Once final : System {
  void Update() override {
    if (const std::function<void()> work = std::exchange(next, {})) work();
  }
  std::function<void()> next;
};

TEST_F(DeadObjectsTest, WhatTheHooksOfAChangeThatFailedLeftIsSettledBeforeItReturns) {
  Plan().addSystems = [](SystemManager& manager) { manager.AddSystem<Once>(always); };
  for (const bool queues : {true, false}) {
    LoadLevel();
    // The reset hook of the hooked entity's LinkComp destroys a neighbour and tags another, when it queues; it fills
    // the archetype that the entity moves to, so that the move must make room again; and then it throws, with memory
    // run short.
    Entity doomed, tagged;
    Archetype* target = nullptr;
    std::optional<test::AlignedAllocationsFail> shortOfMemory;  // Pool pages, so that the level runs on meanwhile.
    TheWorld().SetCustomReset<LinkComp>([&](const LinkComp& link) {
      if (link.number != 1) return;
      if (queues) {
        doomed.Destroy();
        tagged.AddTag<MarkTag>();
      }
      while (target->entities.Count() < PoolPages::firstPageRows) SpawnAt();
      shortOfMemory.emplace(1);
      throw std::runtime_error("the hook");
    });
    const auto linked = [&](int number) {
      const Entity entity = SpawnAt();
      entity.AddComponent(LinkComp{.number = number});
      return entity;
    };
    const Entity hooked = linked(1);
    doomed = linked(0);
    tagged = linked(0);
    linked(0).AddTag<MarkTag>();  // Its archetype has the room that the tagged one needs.
    target = SpawnAt().GetArchetype();
    const Entity spark = SpawnAt();
    spark.AddComponent(DestroyLaterComp{.lifeTime = 0.01f});

    std::string seen;
    Manager().GetSystem<Once>()->next = [&] {
      try {
        hooked.RemoveComponent<LinkComp>();
      } catch (...) {
        shortOfMemory.reset();
        SpawnAt();  // A change of another entity, which no hook follows.
        seen += doomed.IsAlive() ? "doomed alive, " : "doomed ended, ";
        seen += tagged.HasTag<MarkTag>() ? "tagged, " : "untagged, ";
        tagged.AddComponent(LinkComp{.number = 2});
        seen += tagged.GetComponent<LinkComp>().number == 2 ? "changed at once" : "its change waits";
        throw;
      }
    };
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad_alloc"))) << queues;
    EXPECT_EQ(seen, queues ? "doomed ended, tagged, changed at once" : "doomed alive, untagged, changed at once");
    EXPECT_TRUE(hooked.HasComponent<LinkComp>()) << queues;  // Its own change failed.

    RunFrames();
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << queues;
    EXPECT_FALSE(spark.IsAlive()) << queues;  // Its lifetime ran out in the late update of each frame.
  }
}

TEST_F(DeadObjectsTest, AnEntityEndsWithItsObjectWhateverEndsThat) {
  const struct {
    const char* name;
    std::function<void()> end;
    int frames;  // Until the level has no entity.
  } cases[] = {
      {"the cart's entity", [] { EntityOf("Cart").Destroy(); }, 2},
      {"the cart", [] { Scene::Destroy(Named("Cart")); }, 2},
      {"the cart at once", [] { Scene::DestroyNow(Named("Cart")); }, 1},
  };
  for (const auto& [name, end, frames] : cases) {
    LoadLevel(R"({ "name": "Cart", "template": "Cart" })");
    ASSERT_EQ(TheWorld().GetNumberOfEntities(), 3);
    end();
    RunFrames(frames - 1);
    EXPECT_GT(TheWorld().GetNumberOfEntities(), 0) << name;
    RunFrames();
    EXPECT_EQ(TheWorld().GetNumberOfEntities(), 0) << name;
  }
}

}  // namespace
}  // namespace test
