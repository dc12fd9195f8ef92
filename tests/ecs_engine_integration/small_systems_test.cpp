/*
 * Runs the engine frame by frame and checks what small systems such as delayed calls, linked
 * lifetimes, parenting and animation wrappers leave in the world, the scene and the log. A test
 * spawns entities with SpawnAt and AddComponent or describes them as JSON to LoadLevel, moves time
 * on with RunFrames, and then reads transforms or components. Frame counts and step lengths are
 * part of what is tested, since many effects are due in one exact frame. TakeErrors hands over the
 * logged errors and empties the list, so a later call sees only what was logged since.
 */
#include "ecs_engine_integration/level_fixture.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using namespace DestroySystems;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class SmallSystemsTest : public LevelFixture<> {
 protected:
  // Starts with a level without objects, so that a test can spawn at once; a test that needs scene
  // objects loads its own level over this one.
  SmallSystemsTest() { LoadLevel(); }
};

TEST_F(SmallSystemsTest, ADelayedCallComesOnceInTheFrameAfterItsTimeIsUp) {
  int calls = 0;
  const Entity entity = SpawnAt();
  // Two frames of 0.25 use up exactly 0.5, with no rounding as both are powers of two, yet the
  // call is due only in the frame after that, the third.
  entity.AddComponent(CallLaterComp{.timer = 0.5f, .action = [&](Entity) { ++calls; }});
  const Entity idle = SpawnAt();
  // Has no action to call, and still has to be removed like the other.
  idle.AddComponent(CallLaterComp{});
  RunFrames(2, 0.25f);
  EXPECT_EQ(calls, 0);
  RunFrames();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(entity.HasComponent<CallLaterComp>() || idle.HasComponent<CallLaterComp>());
}

TEST_F(SmallSystemsTest, ACallThatAnActionRegistersComesWhicheverEntityItIsOn) {
  const struct {
    const char* name;
    int target;  // Of the three entities, in the order that the filter visits them; the action is on the second.
  } cases[] = {{"its own", 1}, {"one visited later", 2}, {"one visited earlier", 0}};
  for (const auto& [name, target] : cases) {
    const std::array entities{SpawnAt(), SpawnAt(), SpawnAt()};
    std::string calls;
    for (int i = 0; i < 3; ++i) {
      // `i` and `target` are copied because the action runs in RunFrames, after the inner loop and
      // its `i` have ended.
      entities[i].AddComponent(CallLaterComp{.action = [&, i, target](Entity) {
        calls += std::to_string(i);
        // The new component lands on an entity whose action is running (1), has already run (0) or
        // is still to run (2). In the last case the waiting call must not be lost: "2" is still
        // expected before the "!".
        if (i == 1) entities[target].AddComponent(CallLaterComp{.action = [&](Entity) { calls += '!'; }});
      }});
    }
    RunFrames();
    // The second frame gives a call registered during the first one time to come.
    RunFrames();
    EXPECT_THAT(calls, testing::StartsWith("012")) << name;
    EXPECT_THAT(calls, testing::EndsWith("!")) << name;
    for (const Entity entity : entities) EXPECT_FALSE(entity.HasComponent<CallLaterComp>()) << name;
  }
}

TEST_F(SmallSystemsTest, AnActionThatThrowsIsNotCalledAgainAndTheOthersAreStillCalled) {
  int calls = 0;
  for (const bool throws : {true, false}) {
    SpawnAt().AddComponent(CallLaterComp{.action = [&, throws](Entity) {
      ++calls;
      if (throws) throw std::runtime_error("no luck");
    }});
  }
  // More frames than the calls need: if the throwing action were kept and tried again, the count
  // would pass 2.
  RunFrames(3);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("no luck")));
}

TEST_F(SmallSystemsTest, ALifetimeEndsAndItsLinksFollowOneAFrame) {
  LoadLevel(R"({ "name": "Spark", "template": "Spark" },
    { "name": "Near", "behaviours": { "DestroyTogetherSerialized": { "gameObjectEntity": "Spark" } } },
    { "name": "Far", "behaviours": { "DestroyTogetherSerialized": { "gameObjectEntity": "Near" } } },
    { "name": "Never", "active": false, "behaviours": { "GameObjectEntity": {} } },
    { "name": "Orphan", "behaviours": { "DestroyTogetherSerialized": { "gameObjectEntity": "Never" } } })");
  // With steps of 0.2 all three stand after 0.6 seconds, Spark and Near are gone after 0.8, and
  // Far, linked to Near, goes one frame later. Orphan is missing from the first row on, as its
  // link leads to an object that is inactive.
  for (const char* expected : {"Spark Near Far ", "Spark Near Far ", "Spark Near Far ", "Far ", ""}) {
    RunFrames(1, 0.2f);
    std::string left;
    for (const auto view : Scene::FindAll<GameObjectEntity>()) left += view->GetObject().name + ' ';
    EXPECT_EQ(left, expected);
  }
}

TEST_F(SmallSystemsTest, OnlyABoxWhollyOutOfViewEndsAndOnlyWithACameraEntity) {
  LoadLevel(R"({ "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                 "behaviours": { "Camera": { "orthographic": true, "orthographicSize": 5 }, "CameraSerialized": {} } })");
  // The camera shows y from -5 to 5, and a box of size 2 reaches 1 from its centre. At 5.9 its
  // lower edge is at 4.9, still in view; at 6.1 it is at 5.1, just outside.
  const auto boxAt = [&](float y) {
    const Entity entity = SpawnAt({0, y, 0});
    entity.AddComponent(DestroyOutOfScreenComp{.boundSize = Vector3(2)});
    return entity;
  };
  const Entity touching = boxAt(5.9f);
  const Entity outside = boxAt(6.1f);
  RunFrames();
  EXPECT_TRUE(touching.IsAlive());
  EXPECT_FALSE(outside.IsAlive());

  Unbind(EntityOf("Camera"));
  // Far out of view, but without the camera's entity there is no view to judge it by, so it stays.
  const Entity unwatched = boxAt(99);
  RunFrames();
  EXPECT_TRUE(unwatched.IsAlive());
}

TEST_F(SmallSystemsTest, ChildrenFollowTheirParentAndEndWithIt) {
  const Entity parent = SpawnAt({1, 0, 0});
  GetTransform(parent).SetRotation(Euler(0, 90, 0));
  GetTransform(parent).SetLocalScale(Vector3(2));
  const std::array children{SpawnAt(), SpawnAt(), SpawnAt(), SpawnAt()};
  // Children 0 and 2 follow the parent's entity, 1 and 3 its transform, with the same offsets, so
  // both ways must give the same place.
  for (const int i : {0, 2}) {
    children[i].AddComponent(ParentComp{{}, parent, {0, 0, 1}, Euler(30, 0, 0)});
    children[i + 1].AddComponent(ParentTransformComp{{}, GetTransform(parent), {0, 0, 1}, Euler(30, 0, 0)});
  }
  for (const int i : {2, 3}) children[i].AddTag<ParentNoRotationSyncComp>();

  RunFrames();
  for (int i = 0; i < 4; ++i) {
    // The offset (0, 0, 1) is doubled by the parent's scale, turned onto the x axis by its 90
    // degrees, and added to (1, 0, 0). Children 2 and 3 carry the tag, so they take this position
    // but keep their own rotation.
    EXPECT_THAT(GetTransform(children[i]).Position(), Near({3, 0, 0})) << i;
    EXPECT_THAT(GetTransform(children[i]).Rotation(), IsRotation(i < 2 ? Euler(30, 90, 0) : Quaternion())) << i;
  }
  parent.Destroy();
  RunFrames(2);
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 0);
}

TEST_F(SmallSystemsTest, AChainOfParentsIsPlacedInOneUpdateWhateverTheOrderOfItsRows) {
  for (const bool byTransform : {false, true}) {
    const Entity grandchild = SpawnAt();
    const Entity child = SpawnAt();
    const Entity parent = SpawnAt({1, 0, 0});
    // Added before the child's own component, so a plain walk over the rows would place the
    // grandchild from where the child stood before this update.
    grandchild.AddComponent(ParentComp{{}, child, {0, 1, 0}, {}});
    if (byTransform) {
      child.AddComponent(ParentTransformComp{{}, GetTransform(parent), {0, 1, 0}, {}});
    } else {
      child.AddComponent(ParentComp{{}, parent, {0, 1, 0}, {}});
    }
    // The second position exposes a lag: a grandchild one frame behind would still be at x = 1
    // when 3 is expected.
    for (const float x : {1.0f, 3.0f}) {
      GetTransform(parent).SetPosition({x, 0, 0});
      RunFrames();
      EXPECT_EQ(GetTransform(grandchild).Position(), Vector3(x, 2, 0)) << byTransform;
    }
  }
}

TEST_F(SmallSystemsTest, AChainAsLongAsMemoryAllowsIsPlacedInOneUpdateWithItsRowsDeepestFirst) {
  // Long enough that a walk which recursed once per link could run out of stack.
  constexpr int length = 50'000;
  std::vector<Entity> chain(length);
  for (Entity& link : chain) link = SpawnAt();
  // Each link follows the next one, so the last is the root and the first row is the deepest.
  for (int i = 0; i + 1 < length; ++i) chain[i].AddComponent(ParentComp{{}, chain[i + 1], {0, 1, 0}, {}});
  GetTransform(chain.back()).SetPosition({1, 0, 0});
  RunFrames();
  // Link i stands length - 1 - i above the root: 49,999 for the first, 24,999 for the middle one.
  // Floats hold these whole numbers exactly, so the comparison needs no tolerance.
  EXPECT_EQ(GetTransform(chain.front()).Position(), Vector3(1, length - 1, 0));
  EXPECT_EQ(GetTransform(chain[length / 2]).Position(), Vector3(1, length / 2 - 1, 0));
}

TEST_F(SmallSystemsTest, ACycleOfParentsIsRefusedOnceAndStaysPut) {
  const Entity first = SpawnAt();
  const Entity second = SpawnAt();
  first.AddComponent(ParentComp{{}, second, {1, 0, 0}, {}});
  second.AddComponent(ParentComp{{}, first, {1, 0, 0}, {}});
  // The cycle lasts through both frames, but the second must log nothing new. An offset of (1, 0,
  // 0) applied even once would show in the positions.
  for (const std::size_t errors : {2u, 0u}) {  // Each member of the cycle is named.
    RunFrames();
    EXPECT_EQ(log.TakeErrors().size(), errors);
    EXPECT_EQ(GetTransform(first).Position(), Vector3());
    EXPECT_EQ(GetTransform(second).Position(), Vector3());
  }
}

TEST_F(SmallSystemsTest, AFaultOfAChainOfParentsIsNamedByItsCauseInEveryFrameAndTheRestFollow) {
  const auto link = [](Entity child, Entity parent) { child.AddComponent(ParentComp{{}, parent, {0, 1, 0}, {}}); };
  for (const bool cycle : {false, true}) {
    for (const bool childFirst : {true, false}) {  // Rows come in the order in which the links are added.
      LoadLevel();
      // The child's parent follows an entity without TransformComp, or one that follows it back.
      const Entity child = SpawnAt();
      const Entity parent = SpawnAt({1, 0, 0});
      const Entity grandparent = cycle ? SpawnAt() : TheWorld().NewEntity();
      // Gives the entity a component, but not the TransformComp that a parent needs.
      if (!cycle) grandparent.AddComponent(LinkComp{});
      if (childFirst) link(child, parent);
      link(parent, grandparent);
      if (cycle) link(grandparent, parent);
      if (!childFirst) link(child, parent);
      const std::string cause = cycle ? " follows itself through its parents" : grandparent.ToString() + " has no";

      std::vector<std::string> errors;
      Entity latecomer;
      for (int frame = 0; frame < 4; ++frame) {
        // Joins the chain when its fault has already been reported, and must be placed without
        // causing another report.
        if (frame == 2) link(latecomer = SpawnAt(), child);
        RunFrames();
        for (const std::string& error : log.TakeErrors()) errors.push_back(error);
      }
      ASSERT_EQ(errors.size(), cycle ? 2u : 1u) << cycle << childFirst;  // Each member of the cycle fails.
      EXPECT_THAT(errors, Each(HasSubstr(cause))) << cycle << childFirst;
      // The child only follows a faulty parent, so it is not blamed, even when its row comes first
      // and the fault is found by way of it.
      EXPECT_THAT(errors, Each(Not(HasSubstr(child.ToString())))) << cycle << childFirst;
      // The parent fails and stays at (1, 0, 0), the child is placed one above it, and the
      // latecomer one above the child.
      EXPECT_EQ(GetTransform(child).Position(), Vector3(1, 1, 0)) << cycle << childFirst;  // Where its parent stands.
      EXPECT_EQ(GetTransform(latecomer).Position(), Vector3(1, 2, 0)) << cycle << childFirst;
    }
  }
}

TEST_F(SmallSystemsTest, EveryChainWhoseFaultStartsInAPassIsNamedOnceWhileItLasts) {
  struct Chain {
    Entity bare;  // Without TransformComp, and followed by the parent.
    Entity parent;
    Entity child;
  };
  const auto chain = [&] {
    Chain made{TheWorld().NewEntity(), SpawnAt({1, 0, 0}), SpawnAt()};
    made.bare.AddComponent(LinkComp{});
    made.parent.AddComponent(ParentComp{{}, made.bare, {0, 1, 0}, {}});
    made.child.AddComponent(ParentComp{{}, made.parent, {0, 1, 0}, {}});
    return made;
  };
  // The cause, and for all but the first fault of a pass, which it throws, the member that failed.
  const auto reported = [](const Chain& faulty, bool thrown) {
    using Matcher = testing::Matcher<const std::string&>;
    const Matcher who = thrown ? Matcher(Not(HasSubstr(faulty.parent.ToString())))
                               : Matcher(StartsWith(faulty.parent.ToString() + ": "));
    return AllOf(HasSubstr(faulty.bare.ToString() + " has no TransformComp"), who);
  };
  const std::array chains{chain(), chain()};
  const Entity leader = SpawnAt();
  const Entity follower = SpawnAt();
  follower.AddComponent(ParentComp{{}, leader, {0, 1, 0}, {}});
  std::vector<Chain> late;

  for (int frame = 1; frame <= 4; ++frame) {
    // New faults arrive while the old ones last: only the new ones may be reported, and the old
    // ones must not hide them.
    if (frame == 2) late = {chain(), chain()};
    GetTransform(leader).SetPosition({static_cast<float>(frame), 0, 0});
    RunFrames();
    const std::vector<std::string> errors = log.TakeErrors();
    if (frame == 1) {
      // The second chain's fault is logged during the pass, while the first one is thrown and so
      // reaches the log last.
      EXPECT_THAT(errors, ElementsAre(reported(chains[1], false), reported(chains[0], true)));
    } else if (frame == 2) {
      EXPECT_THAT(errors, ElementsAre(reported(late[1], false), reported(late[0], true)));
    } else {
      EXPECT_THAT(errors, IsEmpty()) << frame;
    }
    for (const Chain& faulty : chains) EXPECT_EQ(GetTransform(faulty.child).Position(), Vector3(1, 1, 0)) << frame;
    // The leader moves each frame, so this shows that a healthy pair is still updated in a pass
    // that throws.
    EXPECT_EQ(GetTransform(follower).Position(), Vector3(static_cast<float>(frame), 1, 0)) << frame;
  }
}

TEST_F(SmallSystemsTest, AnimationEventsReachTheirListenerAtOnceAndTheComponentForOneFrame) {
  LoadLevel(
      R"({ "name": "Hero", "behaviours": { "AnimatorSerialized": {} }, "children": [{ "behaviours": { "Animator": {
    "layers": [{ "inverseKinematics": true, "states": [
      { "name": "Idle" }, { "name": "Kick", "trigger": "Go", "events": [{ "name": "Hit", "time": 0.4 }] }] }] } } }] })");
  const AnimatorComp& comp = CompOf<AnimatorComp>("Hero");
  int hits = 0;
  std::vector<int> passes;
  comp.ListenEvent("Hit", [&] { ++hits; });
  EXPECT_THROW(comp.ListenEvent("Hit", [] {}), std::invalid_argument);
  // The empty first listener has to be skipped. The second is called once a frame with the layer's
  // index, hence two zeros after two frames.
  comp.animatorListener->ikListeners = {nullptr, [&](int layer) { passes.push_back(layer); }};

  comp.SetTrigger(Animator::Hash("Go"));
  // Brings the Kick state to 0.5, past its event at 0.4, so the listener has been called by the
  // end of the second frame. The component lists the event after the third and has dropped it
  // after the fourth.
  RunFrames(2, 0.25f);
  EXPECT_EQ(hits, 1);
  EXPECT_THAT(passes, ElementsAre(0, 0));
  EXPECT_FLOAT_EQ(comp.NormalizedTime(0), 0.5f);
  RunFrames();
  EXPECT_THAT(comp.animationEvents, ElementsAre("Hit"));
  RunFrames();
  EXPECT_THAT(comp.animationEvents, IsEmpty());

  comp.Play(Animator::Hash("Idle"), 0.75f, 0);
  EXPECT_FLOAT_EQ(comp.NormalizedTime(0), 0.75f);
}

TEST_F(SmallSystemsTest, MissingEngineBehavioursAreReportedAndTheLevelRuns) {
  LoadLevel(R"({ "name": "Ghost", "behaviours": { "AnimatorSerialized": {}, "LineRendererSerialized": {} } })");
  RunFrames();
  // The errors are matched in order: the line renderer's comes first, although the level names the
  // animator first.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Please attach Line Renderer", "Please attach an animator to , Ghost's view"));
}

TEST_F(SmallSystemsTest, WrappersOfASpawnNameTheClonesOwnBehaviours) {
  WriteAsset("Rig", R"({ "behaviours": {
      "LineRenderer": {}, "LineRendererSerialized": {}, "NavAgent": {}, "NavAgentSerialized": { "component.agent": "." },
      "ParticleSystem": {}, "ParticleSerialized": { "component.particles": [".", "./Smoke"] } },
    "children": [{ "name": "Smoke", "behaviours": { "ParticleSystem": {} } }] })");
  // The paths "." and "./Smoke" in the asset are relative, and have to lead to this clone's own
  // objects.
  const Entity rig = GameObjectEntity::CreateEntity(TheWorld(), Template("Rig"));
  const SceneObject& object = *GetGameObject(rig);
  EXPECT_EQ(rig.GetComponent<LineRendererComp>().lineRenderer, object.Get<LineRenderer>());
  EXPECT_EQ(rig.GetComponent<NavAgentComp>().agent, object.Get<NavAgent>());

  const ParticleComp& particles = rig.GetComponent<ParticleComp>();
  particles.SetEmit(false);
  particles.SetStartColor({0.25f, 0, 0, 1});
  // Emission is switched off, but particles asked for outright still appear, three in each of the
  // two systems, in the start colour set just before.
  particles.Emit(3);
  for (const auto system : object.GetAllInChildren<ParticleSystem>()) {
    EXPECT_FALSE(system->emitting);
    ASSERT_EQ(system->Particles().size(), 3u);
    EXPECT_EQ(system->Particles()[0].color.r, 0.25f);
  }
}

TEST_F(SmallSystemsTest, ARagdollTakesOverThePoseAndFliesOff) {
  LoadLevel(R"({ "name": "Hero", "position": [5, 0, 0], "behaviours": { "RagdollSerialized": {
      "ragdollGameObject": "./Doll", "ragdollBoneTransformRefs": ["./Arm"], "ragdollBoneTransforms": ["./Doll/DollArm"],
      "ragdollRigidbodyRefs": ["./Hip"], "ragdollRigidbodies": ["./Doll/DollHip"] } },
    "children": [
      { "name": "Arm", "position": [0, 2, 0], "rotation": [0, 0, 40] }, { "name": "Hip", "position": [0, 1, 0] },
      { "name": "Doll", "active": false, "children": [{ "name": "DollArm" },
        { "name": "DollHip", "behaviours": { "SphereCollider": {}, "RigidBody": { "useGravity": false } } }] }] })");
  // Takes effect without a frame: the doll has left its parent, and its arm has the pose of the
  // hero's, (5, 0, 0) plus (0, 2, 0), before any time has passed.
  CompOf<RagdollComp>("Hero").Activate({0, 0, 10}, ForceMode::VelocityChange);
  EXPECT_FALSE(PoseOf("Doll").Parent());
  EXPECT_THAT(PoseOf("DollArm").Position(), Near({5, 2, 0}));
  EXPECT_THAT(PoseOf("DollArm").Rotation(), IsRotation(Euler(0, 0, 40)));
  RunFrames(1, 0.11f);
  // The hip starts at (5, 1, 0) and moves 10 a second along z. A distance of 1 means 0.1 seconds
  // of motion: the last 0.01 of the frame is not yet simulated. Without gravity the height stays
  // 1.
  EXPECT_THAT(PoseOf("DollHip").Position(), Near({5, 1, 1}, 0.02f));
}

}  // namespace
}  // namespace test
