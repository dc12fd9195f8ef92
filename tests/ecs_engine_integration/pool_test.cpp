/*
 * Spawns entities on pooled objects, gives them back by different roads and checks which object
 * the next spawn receives. An object goes back when its entity is destroyed or loses or disables
 * its transform component, and a later spawn of the same template takes it again. The tests guard
 * the two dangers of this reuse: leftovers of an earlier entity, and one object serving two
 * entities at once.
 */
#include "ecs_engine_integration/level_fixture.h"
#include "ecs_engine_integration/scene_entities/pool_manager.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using testing::HasSubstr;
using testing::ThrowsMessage;
using View = GameObjectEntity;

class PoolTest : public LevelFixture<> {
 protected:
  PoolTest() {
    LoadLevel();
    WriteAsset("Other", R"({ "behaviours": { "MarkSerialized": {} } })");
  }

  Entity Spawn(std::string_view name = "Crate") const {
    return View::CreateEntityPooled(TheWorld(), Template(name), {}, {});
  }
  static View& ViewOf(Entity entity) { return *GetGameObject(entity)->Get<View>(); }
  static GameObjectEntityPool& CratePool() { return PoolManager::GetPool(Template("Crate")); }
};

TEST_F(PoolTest, AnObjectSpawnedAHundredTimesCarriesOneOfEachBehaviourAndHearsAClickOnce) {
  // The asset names none of the Mono behaviours that are counted below, so they are added while an
  // entity is made. A spawn on a reused object has to find them there and not add them again.
  WriteAsset("Kiosk", R"({ "rect": { "sizeDelta": [200, 100] }, "behaviours": { "Canvas": {}, "Image": {},
      "Button": {}, "ButtonSerialized": {}, "TriggerSerialized": {}, "CollisionListenerSerialized": {},
      "AnimatorSerialized": {} },
    "children": [{ "name": "Sensor", "behaviours": { "BoxCollider": { "isTrigger": true } } },
                 { "name": "Rig", "behaviours": { "Animator": { "layers": [{ "states": [{ "name": "Idle" }] }] } } }] })");
  Entity kiosk = Spawn("Kiosk");
  const Ref<SceneObject> object = GetGameObject(kiosk);
  for (int spawn = 1; spawn < 100; ++spawn) {
    kiosk.Destroy();
    if (spawn % 2 == 0) RunFrames();  // The others come back within the frame in which they left.
    kiosk = Spawn("Kiosk");
    // Unless the same object comes back each time, the counts below say nothing about reuse.
    ASSERT_EQ(GetGameObject(kiosk), object);
  }

  const SceneObject& sensor = object->GetTransform().Child(0).GetObject();
  const SceneObject& rig = object->GetTransform().Child(1).GetObject();
  EXPECT_EQ(object->GetAll<ButtonMono>().size(), 1u);
  EXPECT_EQ(object->GetAll<TriggerMono>().size(), 1u);
  EXPECT_EQ(object->GetAll<CollisionListenerMono>().size(), 1u);
  EXPECT_EQ(sensor.GetAll<TriggerChildMono>().size(), 1u);
  EXPECT_EQ(sensor.GetAll<CollisionListenerChildMono>().size(), 1u);
  EXPECT_EQ(rig.GetAll<AnimatorListenerMono>().size(), 1u);
  EXPECT_NO_THROW(kiosk.GetComponent<AnimatorComp>().ListenEvent("Hit", [] {}));  // Its last entity's are gone.

  RunFrames();
  object->Get<Button>()->Click();
  RunFrames();
  EXPECT_TRUE(kiosk.HasTag<ButtonClickedTag>());
  RunFrames();
  EXPECT_FALSE(kiosk.HasTag<ButtonClickedTag>());
}

TEST_F(PoolTest, APoolRefusesAViewThatIsNotItsOwnToTakeBack) {
  const struct {
    const char* fault;
    // The cases return std::ref, because a lambda without a declared return type would return the
    // view by value.
    std::function<View&()> view;
  } cases[] = {
      {"released already",
       [this] {
         const Entity crate = Spawn();
         View& view = ViewOf(crate);
         crate.Destroy();
         return std::ref(view);
       }},
      {"another pool",
       [this] {
         const Entity other = Spawn("Other");
         View& view = ViewOf(other);
         other.Destroy();
         return std::ref(view);
       }},
      {"its entity is alive", [this] { return std::ref(ViewOf(Spawn())); }},
  };
  for (const auto& [fault, view] : cases) {
    View& refused = view();
    EXPECT_THAT([&] { CratePool().ReleaseView(refused); }, ThrowsMessage<std::logic_error>(HasSubstr(fault)));
    // Had the refused view been put on the list all the same, one object could be handed out for
    // both of these spawns.
    EXPECT_NE(GetGameObject(Spawn()), GetGameObject(Spawn())) << fault;
  }
}

TEST_F(PoolTest, AViewThatWentBackWhenItsTransformWasDisabledDoesNotComeBackWithIt) {
  for (const bool takenAgain : {false, true}) {
    const Entity first = Spawn();
    const Ref<SceneObject> object = GetGameObject(first);
    // Disabling the transform sends the view back to the pool, although the entity itself lives
    // on.
    first.DisableComponent<TransformComp>();
    // When taken again, the second entity now sits on the very object that the first one gave
    // back.
    const Entity second = takenAgain ? Spawn() : Entity::Null;
    EXPECT_THROW(first.EnableComponent<TransformComp>(), std::logic_error);
    EXPECT_FALSE(first.GetComponent<TransformComp>().gameObjectEntity);

    // The first entity has no claim on the object any more, so its end must neither switch it off
    // under the second entity nor switch it on in the pool.
    first.Destroy();
    RunFrames();
    EXPECT_EQ(object->Active(), takenAgain);
    // The null entity is not alive, so the test for its object is skipped when nothing was
    // spawned.
    EXPECT_EQ(second.IsAlive() && GetGameObject(second) == object, takenAgain);
  }
}

TEST_F(PoolTest, AViewAboutToBeDestroyedIsNotHandedOutAgain) {
  const Entity first = Spawn();
  // This destruction takes effect only when a frame runs, so the object still exists when its
  // entity gives it back. Handed out again, it would vanish under the second entity in the next
  // frame.
  Scene::Destroy(GetGameObject(first));
  first.Destroy();
  const Entity second = Spawn();
  RunFrames();
  EXPECT_TRUE(GetGameObject(second));
  EXPECT_TRUE(second.IsAlive());
}

TEST_F(PoolTest, AnObjectThatIsAViewCannotBeBoundAgainUntilItsViewGoes) {
  SceneObject& object = Scene::Create("Plain");
  const Entity bound = BindToEntity(object, TheWorld());
  EXPECT_THROW(BindToEntity(object, TheWorld()), std::invalid_argument);
  Unbind(bound);
  // Bound again before any frame has run. Clearing away the old view must not take the new one or
  // its entity along.
  const Entity again = BindToEntity(object, TheWorld());
  RunFrames();
  EXPECT_EQ(object.GetAll<View>().size(), 1u);
  EXPECT_EQ(EntityOf("Plain"), again);
}

}  // namespace
}  // namespace test
