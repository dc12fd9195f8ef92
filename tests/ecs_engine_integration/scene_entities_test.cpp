/*
 * Follows entities through their life on scene objects: made from a level or a template, bound to
 * an object, moved to another, and destroyed. The templates Crate and Cart and the full level come
 * from the fixture's assets, and the expected numbers and names depend on them. Destruction is
 * often checked twice, before and after RunFrames, because an entity ends at once while its
 * object, and the rest of its hierarchy, go only when a frame runs. The last tests cover the
 * helpers for filters and for the default values of authored components.
 */
#include "ecs_engine_integration/level_fixture.h"
#include "ecs_engine_integration/scene_entities/pool_manager.h"
#include "ecs_engine_integration/transform/filter_extensions.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using DestroySystems::DestroyTogetherComp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using View = GameObjectEntity;

/// Logs what its entity has when it runs.
struct WitnessSerialized final : SerializedAction {
  static void Describe(TypeBuilder<WitnessSerialized>& type) { type.Field("word", &WitnessSerialized::word); }

  void Action(World&, Entity entity) override {
    // Gives the tests an action that fails in the middle of a spawn, when the object and its
    // entity already exist.
    if (word == "fail") throw std::runtime_error("the action failed");
    Log::Info("{} {} x={}", word, GetComponentAndTagNames(entity), GetTransform().Position().x);
  }

  std::string word;
};

class SceneEntitiesTest : public LevelFixture<> {
 protected:
  SceneEntitiesTest() {
    // Has to come before any level or template that names this behaviour is loaded.
    Types::Register<WitnessSerialized>();
    LoadLevel();
  }
};

TEST_F(SceneEntitiesTest, ActiveViewsOfALevelBecomeEntitiesWithTheirLinks) {
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 0);
  LoadFullLevel();
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 7);
  EXPECT_THAT(CompOf<LinkComp>("Left").links, ElementsAre(EntityOf("Right")));
  // A view may link to itself; the order of the links is the authored one.
  EXPECT_THAT(CompOf<LinkComp>("Right").links, ElementsAre(EntityOf("Left"), EntityOf("Right")));
  EXPECT_EQ(CompOf<LinkComp>("Right").number, 2);
  EXPECT_TRUE(EntityOf("Left").HasTag<MarkTag>());
  EXPECT_EQ(GetGameObject(EntityOf("Left")), Scene::Find("Left"));

  // Views become entities while the level loads. Switching an object on later does not make up for
  // it.
  Scene::Roots().front()->GetTransform().Find("Hidden")->GetObject().SetActive(true);
  RunFrames();
  EXPECT_FALSE(EntityOf("Sleeper").IsAlive());
}

TEST_F(SceneEntitiesTest, ActionsRunInOrderOnTheFinishedEntityAndSwitchedOffComponentsAreLeftOut) {
  // Drops what earlier loads logged, so that the list below holds this level's lines alone.
  log.infos.clear();
  // MarkSerialized stands after both witnesses, yet even the first one sees the tag: actions wait
  // until all components and tags are on the entity. The component with add set to false is
  // missing from both lines. The ending #2 lets one object carry two behaviours of the same type.
  LoadLevel(R"({ "name": "A", "behaviours": {
    "WitnessSerialized": { "word": "first" }, "DestroyLaterSerialized": { "add": false }, "LinkSerialized": {},
    "WitnessSerialized#2": { "word": "second" }, "MarkSerialized": {} } })");
  EXPECT_THAT(log.infos,
              ElementsAre("first TransformComp,LinkComp-MarkTag x=0", "second TransformComp,LinkComp-MarkTag x=0"));
  // The level text names no view, so one was added for the authored components, and only one for
  // all of them.
  EXPECT_EQ(Named("A").GetAll<View>().size(), 1u);
}

TEST_F(SceneEntitiesTest, PlainSpawnsHaveTheirOwnValuesAndTakeTheirObjectsAlong) {
  const Entity first = View::CreateEntity(TheWorld(), Template("Crate"));
  // Written to the first entity only. The later spawn must still get the template's 7, so the
  // value is not shared.
  first.GetComponent<LinkComp>().number = 1;
  const Entity given = TheWorld().NewEntity();
  // An entity that is passed in is used and returned, and no second one is made.
  EXPECT_EQ(View::CreateEntity(TheWorld(), given, Template("Crate"), {4, 5, 6}, Euler(0, 90, 0)), given);

  EXPECT_THAT(GetTransform(first).Position(), Near({1, 2, 3}));
  EXPECT_THAT(GetTransform(given).Position(), Near({4, 5, 6}));
  EXPECT_THAT(GetTransform(given).Rotation(), IsRotation(Euler(0, 90, 0)));
  EXPECT_EQ(given.GetComponent<LinkComp>().number, 7);

  const Ref<SceneObject> object = GetGameObject(first);
  first.Destroy();
  // The entity is gone, but its object stays until the next frame.
  EXPECT_TRUE(object);
  RunFrames();
  EXPECT_FALSE(object);

  // The other way round: the object goes first. The entity then has no object but can still be
  // destroyed as usual.
  Scene::DestroyNow(GetGameObject(given));
  EXPECT_FALSE(GetGameObject(given));
  given.Destroy();
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 0);
}

TEST_F(SceneEntitiesTest, PooledViewsComeBackLastFirstWithFreshValuesAndTheirOldPose) {
  std::vector<Ref<SceneObject>> objects;
  std::vector<Entity> entities;
  for (int i = 0; i < 40; ++i) {
    entities.push_back(View::CreateEntityPooled(TheWorld(), Template("Crate"), {i, 0, 0}, {}));
    // Spoils the value, so that the 7 expected below proves that a reused view is filled afresh.
    entities.back().GetComponent<LinkComp>().number = -1;
    objects.push_back(GetGameObject(entities.back()));
  }
  // Losing its transform gives the view back while the entity stays alive. It is the first to go
  // back and so has to come out last.
  entities.front().RemoveComponent<TransformComp>();
  for (const Entity entity : std::span(entities).subspan(1)) entity.Destroy();
  RunFrames();
  EXPECT_TRUE(entities.front().IsAlive());
  EXPECT_FALSE(objects.front()->Active());
  EXPECT_TRUE(objects.front()->Get<View>()->entity.IsNull());

  // Destroyed while it waits in the pool, and next in turn. The pool has to pass over it and go on
  // with object 38.
  Scene::DestroyNow(objects[39]);
  for (int i = 38; i >= 0; --i) {
    const Entity again = View::CreateEntityPooled(TheWorld(), Template("Crate"));
    ASSERT_EQ(GetGameObject(again), objects[i]);
    EXPECT_TRUE(objects[i]->Active());
    // No pose is given here, so the object keeps the one it had: object 12 comes back at x = 12.
    EXPECT_EQ(GetTransform(again).Position().x, i);
    EXPECT_EQ(again.GetComponent<LinkComp>().number, 7);
  }

  LoadLevel();
  // The views belonged to the level that was just replaced, so the pool may keep none of them.
  EXPECT_THAT(PoolManager::GetPool(Template("Crate")).availableViews, IsEmpty());
}

TEST_F(SceneEntitiesTest, AHierarchyLinksWithinItsCloneAndEndsWithItsFirstEntity) {
  // A second clone of the same template. Links that led to the wrong clone would show here, and it
  // must outlive the first.
  const Entity other = View::CreateEntityRecursive(TheWorld(), Template("Cart"));
  const std::vector<Entity> cart = View::CreateEntitiesRecursive(TheWorld(), Template("Cart"));
  ASSERT_EQ(cart.size(), 3u);
  EXPECT_THAT(cart[0].GetComponent<LinkComp>().links, ElementsAre(cart[1], cart[2]));
  EXPECT_THAT(cart[1].GetComponent<LinkComp>().links, ElementsAre(cart[0]));
  EXPECT_FALSE(cart[0].HasComponent<DestroyTogetherComp>());

  const Ref<SceneObject> root = GetGameObject(cart[0]);
  cart[0].Destroy();
  RunFrames();
  EXPECT_FALSE(root || cart[1].IsAlive() || cart[2].IsAlive());
  EXPECT_TRUE(other.IsAlive());
  // These are the three entities of the other cart.
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 3);
}

TEST_F(SceneEntitiesTest, AHierarchyIsPosedByItsFirstViewAfterItsActions) {
  WriteAsset(
      "Shelf",
      R"({ "position": [1, 0, 0], "children": [{ "name": "Jar", "behaviours": { "WitnessSerialized": {} } }] })");
  // The root of the shelf is no entity, so the first view is the one on the jar, and its entity is
  // returned.
  const Entity jar = View::CreateEntityRecursive(TheWorld(), Template("Shelf"), {9, 0, 0}, {});
  EXPECT_EQ(jar, EntityOf("Jar"));
  // The action still saw x = 1, where the template puts the jar. The pose that was asked for is
  // set only afterwards.
  EXPECT_THAT(log.infos.back(), HasSubstr("x=1"));
  EXPECT_THAT(GetTransform(jar).Position(), Near({9, 0, 0}));
}

TEST_F(SceneEntitiesTest, AFailedSpawnLeavesNothingBehind) {
  // The only view sits on an inactive object, so there is nothing to make an entity of, and the
  // spawn is refused with the template's name in the message.
  WriteAsset("Bare", R"({ "children": [{ "active": false, "behaviours": { "GameObjectEntity": {} } }] })");
  WriteAsset("Faulty", R"({ "behaviours": { "WitnessSerialized": { "word": "fail" } } })");
  const std::function<void(const SceneObject&)> roads[] = {
      [&](const SceneObject& prefab) { View::CreateEntity(TheWorld(), prefab); },
      [&](const SceneObject& prefab) { View::CreateEntityRecursive(TheWorld(), prefab); },
      [&](const SceneObject& prefab) { View::CreateEntityPooled(TheWorld(), prefab); }};

  for (const auto& spawn : roads) {
    EXPECT_THAT([&] { spawn(Template("Bare")); }, ThrowsMessage<std::invalid_argument>(HasSubstr("Bare")));
    EXPECT_EQ(Scene::Roots().size(), 2u);  // The level and its event system.
  }
  for (const auto& spawn : roads) {
    // The action's own exception reaches the caller, but only after the clone, its view and its
    // entity have been cleared away.
    EXPECT_THROW(spawn(Template("Faulty")), std::runtime_error);
    EXPECT_THAT(Scene::FindAll<View>(), IsEmpty());
  }
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 0);
}

TEST_F(SceneEntitiesTest, BindingIgnoresAuthoringAndUnbindingKeepsTheObject) {
  const Ref<SceneObject> object = Scene::Create();
  object->Add<LinkSerialized>();
  object->Add<MarkSerialized>();
  // A child with authoring of its own, to show below how far each way of unbinding reaches.
  Scene::Create("Child", object->GetTransform()).Add<LinkSerialized>();

  const Entity bound = BindToEntity(*object, TheWorld());
  // The authored link and mark are not turned into a component and a tag; binding gives the entity
  // a transform alone.
  EXPECT_EQ(GetComponentAndTagNames(bound), "TransformComp-HasNoTag");
  Unbind(bound);
  RunFrames();
  EXPECT_FALSE(bound.IsAlive());
  EXPECT_FALSE(object->Get<View>());
  EXPECT_EQ(object->GetAllInChildren<LinkSerialized>().size(), 2u);

  // This way of unbinding also takes LinkSerialized from the object and its child, but leaves
  // MarkSerialized in place.
  UnbindWithDependencies(BindToEntity(*object, TheWorld()));
  RunFrames();
  EXPECT_THAT(object->GetAllInChildren<LinkSerialized>(), IsEmpty());
  EXPECT_TRUE(object->Get<MarkSerialized>());
}

TEST_F(SceneEntitiesTest, ARebindMovesTheEntityAndItsFateToAnotherObject) {
  const Entity entity = View::CreateEntityPooled(TheWorld(), Template("Crate"));
  const Ref<SceneObject> before = GetGameObject(entity);
  const Ref<SceneObject> after = Scene::Create("After");
  Rebind(entity, *after);
  EXPECT_EQ(EntityOf("After"), entity);
  EXPECT_EQ(entity.GetComponent<LinkComp>().number, 7);

  // The entity now takes its new object along. The old one stays active in the scene, without a
  // view.
  entity.Destroy();
  RunFrames();
  EXPECT_FALSE(after);
  EXPECT_TRUE(before->Active());
  EXPECT_FALSE(before->Get<View>());
}

TEST_F(SceneEntitiesTest, AnEntityLeadsToItsFamilyAndListsWhatItCarries) {
  const std::vector<Entity> cart = View::CreateEntitiesRecursive(TheWorld(), Template("Cart"));
  EXPECT_EQ(GetFirstChildGameObject(cart[0]).name, "Front");
  EXPECT_EQ(GetParentGameObject(cart[2]).name, "Axle");
  // The cart's root has no parent and its second entity has no child; both questions throw.
  EXPECT_ANY_THROW(GetParentGameObject(cart[0]));
  EXPECT_ANY_THROW(GetFirstChildTransform(cart[1]));
  EXPECT_THROW(GetRectTransform(cart[0]), std::bad_cast);

  // Taken before the late child exists. The loop still finds that child, so the sequence reads the
  // children when it is walked and not when it is made.
  ChildSequence children = GetChildren(cart[0]);
  Scene::Create("Late", GetTransform(cart[0]));
  std::string names;
  for (const Ref<Transform> child : children) names += child->GetObject().name + ' ';
  EXPECT_EQ(names, "Front Spare Axle Late ");

  View::CreateEntity(TheWorld(), Template("Crate"));  // So that the next is not in the first row.
  const Entity crate = View::CreateEntity(TheWorld(), Template("Crate"));
  crate.GetComponent<LinkComp>().number = 9;
  // The transform component comes first, so the link is at 1. A 7 here would mean that the other
  // crate's row was read.
  EXPECT_EQ(std::any_cast<LinkComp>(GetComponents(crate).at(1)).number, 9);
  EXPECT_THAT(GetTags(crate), ElementsAre(Type(typeid(MarkTag))));
  const Entity tagged = TheWorld().NewEntity();
  tagged.AddTag<MarkTag>();
  EXPECT_EQ(GetComponentAndTagNames(tagged), "HasNoComponent-MarkTag");
}

TEST_F(SceneEntitiesTest, FiltersGiveTheirClosestAndMatchingEntities) {
  Filter<TransformComp> filter;
  // Fills the filter by hand, outside any system.
  Wiring{TheWorld()}(filter);
  EXPECT_TRUE(GetClosest(filter, Vector3()).IsNull());

  const Entity deep = SpawnAt({1, 1, 50});
  const Entity flat = SpawnAt({1, 1, 0});
  const Entity aside = SpawnAt({5, 0, 0});
  EXPECT_EQ(GetClosest(filter, Vector3(1, 1, 0)), flat);
  // With a Vector2 the depth is ignored, so deep and flat are both at distance 0, and the first in
  // the filter wins. Measured in three dimensions, deep is 50 away.
  EXPECT_EQ(GetClosest(filter, Vector2(1, 1)), deep);
  // A NaN is never less than another number, so no entity is chosen.
  EXPECT_TRUE(GetClosest(filter, [](Entity) { return std::nanf(""); }).IsNull());
  EXPECT_THAT(Entities(filter), ElementsAre(deep, flat, aside));
  EXPECT_THAT(Match(filter, [&](Entity entity) { return entity != flat; }), ElementsAre(deep, aside));

  std::array<Entity, 2> two;
  int asked = 0;
  // The condition holds for every entity, so the size of the buffer ends the search: after two
  // matches the third entity is not even asked.
  EXPECT_EQ(MatchNonAlloc(
                filter, [&](Entity) { return ++asked > 0; }, two),
            2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(EntitiesNonAlloc(filter, two), 2);
  EXPECT_THAT(two, ElementsAre(deep, flat));
}

// Three methods marked as defaults, of which one is usable: Needy wants a parameter and Foreign
// returns an int.
struct OddDefaultsComp : IComponent {
  static void Describe(TypeBuilder<OddDefaultsComp>& type) {
    type.Method("Needy", &OddDefaultsComp::Needy).Marked<OnResetAttribute>();
    type.Method("Sound", &OddDefaultsComp::Sound).Marked<OnResetAttribute>();
    type.Method("Foreign", &OddDefaultsComp::Foreign).Marked<OnResetAttribute>();
  }
  static OddDefaultsComp Needy(int value) { return {.value = value}; }
  OddDefaultsComp Sound() const { return {.value = value + 5}; }
  static int Foreign() { return 1; }

  int value = 0;
};

TEST_F(SceneEntitiesTest, AnUnusableDefaultIsReportedAndTheOthersStillApply) {
  auto& authored = Scene::Create().Add<SerializedComponent<OddDefaultsComp>>();
  authored.OnReset();
  // Sound adds 5 to the initial 0. Any other value would mean that an unusable method had its say
  // or that Sound ran more than once.
  EXPECT_EQ(authored.component.value, 5);
  const std::string rule =
      "-Function cannot take any parameters and has to return ComponentType struct with default values";
  EXPECT_THAT(log.TakeErrors(), ElementsAre("OddDefaultsComp-Needy" + rule, "OddDefaultsComp-Foreign" + rule));
}

}  // namespace
}  // namespace test
