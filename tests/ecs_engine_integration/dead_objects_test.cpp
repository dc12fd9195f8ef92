#include "ecs_engine_integration/level_fixture.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using namespace DestroySystems;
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
