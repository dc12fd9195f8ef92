/*
 * Runs the same trigger and collision scenarios in 3D and 2D physics and checks which event
 * components appear on the listening entities, for how long and with which colliders. In3D and
 * In2D supply the component types and the name suffix, and the typed fixture writes that suffix
 * into the level's JSON. Most scenarios move the kinematic visitor in or out of a trigger and then
 * run frames, since events show up only once physics has stepped. The last two tests cover the
 * lookup of entities from colliders and the authoring of bodies.
 */
#include "ecs_engine_integration/level_fixture.h"
#include "ecs_engine_integration/physics/physics_extensions.h"
#include "platform/physics/physics.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using testing::ElementsAre;

struct In3D {
  static constexpr int dimensions = 3;
  static constexpr std::string_view suffix = "";
  using Trigger = TriggerComp;
  using Entered = TriggerEnteredEventComp;
  using Exited = TriggerExitEventComp;
  using Touched = OnCollisionEnterEventComp;
  using Parted = OnCollisionExitEventComp;
};

struct In2D {
  static constexpr int dimensions = 2;
  static constexpr std::string_view suffix = "2D";
  using Trigger = TriggerComp2D;
  using Entered = TriggerEnteredEventComp2D;
  using Exited = TriggerExitEventComp2D;
  using Touched = OnCollisionEnterEventComp2D;
  using Parted = OnCollisionExitEventComp2D;
};

// The base of a typed test depends on TypeParam, so the tests must reach inherited members through
// this->, and member templates with explicit arguments through this->template.
template <class Space>
class ContactsTest : public LevelFixture<> {
 protected:
  /// A `$` stands for the space's suffix. A kinematic box, "Visitor", waits above the origin.
  void LoadWithVisitor(std::string objects) {
    objects += R"(, { "name": "Visitor", "position": [0, 9, 0],
                      "behaviours": { "BoxCollider$": {}, "RigidBody$": { "isKinematic": true } } })";
    // Every search starts from the front again, which ends because no suffix contains a $. In 3D
    // the suffix is empty and the mark just vanishes, so BoxCollider$ becomes BoxCollider or
    // BoxCollider2D.
    for (std::size_t at; (at = objects.find('$')) != std::string::npos;) objects.replace(at, 1, Space::suffix);
    LoadLevel(objects);
  }

  static void MoveVisitor(float x, float y) { PoseOf("Visitor").SetPosition({x, y, 0}); }
  static auto ColliderOf(std::string_view name) { return Named(name).Get<BasicCollider<Space::dimensions>>(); }

  template <class Event>
  static bool Has(std::string_view name) {
    return EntityOf(name).HasComponent<Event>();
  }
};

using Spaces = testing::Types<In3D, In2D>;
TYPED_TEST_SUITE(ContactsTest, Spaces);

constexpr const char* gate =
    R"({ "name": "Gate", "behaviours": { "BoxCollider$": { "isTrigger": true }, "TriggerSerialized$": {} } })";

TYPED_TEST(ContactsTest, TriggerEventsLastOneFrameAndAriseOnlyWhilePhysicsRuns) {
  using Entered = typename TypeParam::Entered;
  using Exited = typename TypeParam::Exited;
  this->LoadWithVisitor(gate);
  const Entity entity = this->EntityOf("Gate");
  this->MoveVisitor(0, 0);
  this->RunFrames();
  EXPECT_THAT(entity.GetComponent<Entered>().colliders, ElementsAre(this->ColliderOf("Visitor")));
  EXPECT_FALSE(entity.HasComponent<Exited>());

  this->Manager().ChangeState(paused);
  this->RunFrames();
  // The pause stops new reports but not the clean-up, so the old event still goes after its frame.
  EXPECT_FALSE(entity.HasComponent<Entered>());
  this->MoveVisitor(0, 9);
  this->Manager().ChangeState(playing);
  this->RunFrames();  // Its fixed steps still belong to the pause.
  EXPECT_FALSE(entity.HasComponent<Exited>());
  this->RunFrames();
  EXPECT_THAT(entity.GetComponent<Exited>().colliders, ElementsAre(this->ColliderOf("Visitor")));
  this->RunFrames();
  EXPECT_FALSE(entity.HasComponent<Exited>());
}

TYPED_TEST(ContactsTest, EveryReportBetweenTwoFramesIsKept) {
  this->LoadWithVisitor(gate);
  // The three fixed updates run with no frame between them: in, out and in again. The same
  // collider must therefore be listed twice as entered and once as exited, neither merged nor
  // cancelled out.
  for (const float y : {0.0f, 9.0f, 0.0f}) {
    this->MoveVisitor(0, y);
    this->Manager().FixedUpdate();
  }
  this->RunFrames();
  EXPECT_EQ(this->template CompOf<typename TypeParam::Entered>("Gate").colliders.size(), 2u);
  EXPECT_EQ(this->template CompOf<typename TypeParam::Exited>("Gate").colliders.size(), 1u);
}

TYPED_TEST(ContactsTest, AChildTriggerIsHeardOnceWithABodyOrWithout) {
  // The body's text starts with a comma because it is appended after the trigger's entry in the
  // same JSON object.
  for (const std::string body : {"", R"(, "RigidBody$": { "isKinematic": true })"}) {
    SCOPED_TRACE(body);
    this->LoadWithVisitor(R"({ "name": "Gate", "behaviours": { "TriggerSerialized$": {})" + body + R"( },
        "children": [{ "behaviours": { "BoxCollider$": { "isTrigger": true } } }] })");
    this->MoveVisitor(0, 0);
    this->RunFrames();
    EXPECT_EQ(this->template CompOf<typename TypeParam::Entered>("Gate").colliders.size(), 1u);

    // This copy of the handle outlives the component, so it can show that the buffer object itself
    // ended. The exit that follows then has no one to report to.
    const auto buffer = this->template CompOf<typename TypeParam::Trigger>("Gate").triggerMono;
    this->EntityOf("Gate").template RemoveComponent<typename TypeParam::Trigger>();
    this->RunFrames();
    EXPECT_FALSE(buffer);
    this->MoveVisitor(0, 9);
    this->RunFrames();
    EXPECT_FALSE(this->template Has<typename TypeParam::Exited>("Gate"));
  }
}

TYPED_TEST(ContactsTest, AFallGivesOneFrameOfCollisionOnBothSides) {
  using Touched = typename TypeParam::Touched;
  this->LoadWithVisitor(R"(
    { "name": "Ground", "behaviours": { "CollisionListenerSerialized$": {} },
      "children": [{ "name": "Slab", "behaviours": { "BoxCollider$": {} } }] },
    { "name": "Parcel", "behaviours": { "CollisionListenerSerialized$": {} },
      "children": [{ "name": "Box", "position": [0, 2, 0], "behaviours": { "BoxCollider$": {}, "RigidBody$": {} } }] })");
  // The count must be exactly 1: 0 would mean that the box never landed, and more that the event
  // was repeated while the box rests on the slab.
  int framesWithEvent = 0;
  for (int frame = 0; frame < 45; ++frame) {
    this->RunFrames();
    if (!this->template Has<Touched>("Parcel")) continue;
    ++framesWithEvent;
    const auto& collisions = this->template CompOf<Touched>("Parcel").collisions;
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].other, this->ColliderOf("Slab"));
    EXPECT_EQ(this->template CompOf<Touched>("Ground").collisions.at(0).other, this->ColliderOf("Box"));
  }
  EXPECT_EQ(framesWithEvent, 1);

  // Neither listener has a collider of its own; both hear through their children, and so moving
  // the box away reaches the parcel.
  this->PoseOf("Box").SetPosition({5, 5, 0});
  this->RunFrames();
  EXPECT_TRUE(this->template Has<typename TypeParam::Parted>("Parcel"));
}

TYPED_TEST(ContactsTest, CollidersLeadToEntities) {
  this->LoadWithVisitor(R"({ "name": "Owner", "behaviours": { "GameObjectEntity": {} },
                             "children": [{ "name": "Part", "behaviours": { "BoxCollider$": {} } }] })");
  // Only the first 2 of the 3 hits are looked up. The result is still 3 long: the owner found
  // through the part's parent, Null for the visitor, which has no entity, and an untouched default
  // without a world.
  const std::vector hits{this->ColliderOf("Part"), this->ColliderOf("Visitor"), {}};
  // With false the search stays on the collider's own object, and the part has no entity there.
  EXPECT_TRUE(PelGetEntity(*hits[0], false).IsNull());
  const std::vector<Entity> entities = PelGetEntities(hits, 2, true);
  ASSERT_THAT(entities, ElementsAre(this->EntityOf("Owner"), Entity::Null, Entity()));
  EXPECT_TRUE(entities[0].IsAlive());
  EXPECT_FALSE(entities[2].world);
  // Two hits are asked for but there is room for one, which must throw instead of writing past the
  // end.
  std::array<Entity, 1> tooFew;
  EXPECT_THROW(PelGetEntitiesNonAlloc(hits, 2, tooFew, true), std::out_of_range);
}

using BodyAuthoringTest = LevelFixture<>;

TEST_F(BodyAuthoringTest, TakesTheBodyBesideItOrComplains) {
  // The added object has no body beside its component, so it alone must cause the single error;
  // the ball has one.
  LoadFullLevel(R"({ "behaviours": { "Rigidbody2DSerialized": {} } })");
  EXPECT_EQ(CompOf<RigidbodyComp>("Ball").engineRigidbody, Named("Ball").Get<RigidBody>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Please attach a rigidbody"));
}

}  // namespace
}  // namespace test
