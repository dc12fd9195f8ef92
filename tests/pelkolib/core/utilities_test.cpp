/*
 * Covers a set of separate helpers: object pools, routines that run without an owner, an animation
 * listener, a spring force, a state machine and a generator of class source. Those that need a
 * scene use the engine fixture, which supplies frames and asset files; the state machine and the
 * generator are plain values. Pool tests rely on a behaviour that notes where it was when enabled,
 * which shows both whether an object was woken and whether it had been placed by then.
 */
#include "pelkolib/core/animation_listener.h"
#include "pelkolib/core/class_generator.h"
#include "pelkolib/core/game_object_pool.h"
#include "pelkolib/core/physics_utils.h"
#include "pelkolib/core/simple_state_machine.h"
#include "pelkolib/coroutines/easy_coroutine.h"
#include "platform/assets/resources.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace PelkoLib::DataStructures;
using namespace PelkoLib::Utils;

using SceneUtilities = test::EngineFixture;

struct Witness final : Behaviour {
  void OnEnable() override { enabledAt = GetTransform().Position(); }

  std::optional<Vector3> enabledAt;
};

TEST_F(SceneUtilities, APoolWarmsUpAndHandsOutLastInFirstOut) {
  SceneObject& prefab = Scene::Create();
  prefab.SetActive(false);
  prefab.Add<Witness>();
  GameObjectPool pool(prefab, 2, 4);
  // The template and the two objects made in advance.
  EXPECT_EQ(Scene::Roots().size(), 3u);
  EXPECT_EQ(Scene::FindAll<Witness>().size(), 1u);  // Only the template is active.

  SceneObject& warmed = pool.GetGameObjectInActive();
  // Objects made in advance have been enabled once, even though they are handed out inactive.
  EXPECT_TRUE(warmed.Get<Witness>()->enabledAt);
  SceneObject& placed = pool.GetTransform({1, 2, 3}, {}).GetObject();
  // The position is set before the object wakes; otherwise the old one would be noted here.
  EXPECT_EQ(placed.Get<Witness>()->enabledAt, Vector3(1, 2, 3));
  // Both prepared objects are taken, so this one is new and has never been enabled.
  EXPECT_FALSE(pool.GetGameObjectInActive().Get<Witness>()->enabledAt);
  EXPECT_TRUE(prefab.Active());

  pool.ReleaseGameObject(warmed);
  pool.ReleaseGameObject(placed);
  EXPECT_FALSE(placed.Active());
  EXPECT_EQ(&pool.GetGameObject(), &placed);

  // Four roots stood before this: the template, two prepared objects and the extra one. The fifth
  // shows that a pool asked for 0 still prepares one.
  const GameObjectPool small(prefab, 0, 4);
  EXPECT_EQ(Scene::Roots().size(), 5u);
}

TEST_F(SceneUtilities, APoolDoesNotWakeATemplateFromAFile) {
  Types::Register<Witness>();
  WriteAsset("Spark", R"({"behaviours": {"Witness": {}}})");
  const Ref<SceneObject> prefab = Resources::LoadTemplate("Spark");
  GameObjectPool pool(prefab, 1, 1);
  EXPECT_FALSE(prefab->Get<Witness>()->enabledAt);
  // The second object goes beyond the one prepared, so the pool has to make it on demand.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(pool.GetGameObject().Active());
  EXPECT_EQ(Scene::FindAll<Witness>().size(), 2u);
}

TEST_F(SceneUtilities, AnEasyRoutineOutlivesItsSceneOnlyWhenAskedTo) {
  const RoutineHandle local = EasyCoroutine::Run(WaitSeconds(1), false);
  const RoutineHandle kept = EasyCoroutine::Run(WaitSeconds(1), true);
  ASSERT_TRUE(LoadScene("{}"));
  EXPECT_FALSE(local.Running());
  EXPECT_TRUE(kept.Running());
  RunFrames(32);
  EXPECT_FALSE(kept.Running());
  // The object that hosts the routines stays after the last of them has ended.
  EXPECT_TRUE(Scene::Find("EasyCoroutine"));
}

TEST_F(SceneUtilities, AnAnimationListenerCountsPassesOfItsPoint) {
  auto& animator = Scene::Create().Add<Animator>();
  animator.SetLayers({{.states = {{.name = "Walk"}, {.name = "Rest"}}}});
  PelkoLib::ValueListener::AnimationListener listener(Animator::Hash("Walk"), 0.5f, 0);
  // Counts how often the time passed a whole number plus 0.5 since the last call. From 0.9 to 2.7
  // it passes 1.5 and 2.5, so 2. Another state gives 0, and on the return to "Walk" the count
  // starts afresh, where reaching 0.5 exactly is enough.
  const std::tuple<const char*, float, int> steps[]{{"Walk", 0.2f, 0}, {"Walk", 0.6f, 1}, {"Walk", 0.9f, 0},
                                                    {"Walk", 2.7f, 2}, {"Rest", 3.6f, 0}, {"Walk", 0.5f, 1}};
  for (const auto& [state, time, passes] : steps) {
    animator.Play(Animator::Hash(state), 0, time);
    EXPECT_EQ(listener.Listen(animator), passes) << time;
  }
}

TEST_F(SceneUtilities, ASpringBringsABodyToRestAtItsTarget) {
  auto& body = Scene::Create().Add<RigidBody>();
  body.useGravity = false;
  // The figures fit a step of 0.02 with stiffness 36 and damping 9: the distance is weighted by
  // 36, the velocity by 9 + 36 * 0.02 = 9.72, and both are divided by 1 + 9 * 0.02 + 36 * 0.0004 =
  // 1.1944.
  EXPECT_THAT(PhysicsUtils::GetSpringForce(body, {1, 0, 0}, {0, 1, 0}, 2, 1),
              test::Near(Vector3(36, 9.72f, 0) / 1.1944f, 1e-3f));
  for (int i = 0; i < 200; ++i) {
    // The force is worked out anew before each physics step, from where the body is by then.
    PhysicsUtils::Spring(body, {1, 2, 3}, {}, 2, 1);
    RunFrames(1, Time::FixedDeltaTime());
  }
  EXPECT_THAT(body.Position(), test::Near(Vector3(1, 2, 3), 1e-3f));
}

TEST(SimpleStateMachine, FollowsItsTableAndRefusesWhatIsNotInIt) {
  SimpleStateMachine<char, std::string> machine;
  EXPECT_THROW(machine.Action("go"), std::out_of_range);
  for (const char state : {'a', 'b', 'c', 'd'}) machine.AddState(state);
  EXPECT_THROW(machine.AddState('a'), std::invalid_argument);
  EXPECT_THROW(machine.AddTransition('x', 'a', "go", {}), std::out_of_range);

  std::string trace;
  // This takes "go" for 'c' in advance, so that adding it from any state clashes halfway through.
  machine.AddTransition('c', 'd', "go", {});
  const auto note = [&](char from, char to) { trace += {from, machine.currentState, to}; };
  EXPECT_THROW(machine.AddTransitionFromAnyState('b', "go", note), std::invalid_argument);

  // 'a' came before the clash and has the transition, 'b' is its target, and 'd' came after.
  for (const auto& [from, to] : {std::pair{'a', 'b'}, {'b', 'b'}, {'c', 'd'}, {'d', 'd'}}) {
    machine.currentState = from;
    // An action with no transition returns false and leaves the state alone.
    EXPECT_EQ(machine.Action("go"), from != to);
    EXPECT_EQ(machine.currentState, to);
  }
  // Only the move from 'a' runs the callback, and the middle letter shows that the current state
  // is still the old one at that moment.
  EXPECT_EQ(trace, "aab");
}

TEST(ClassGenerator, IndentsAndEscapesNothing) {
  Pelko::PelkoLib::Editor::ClassGenerator generator("C", true);
  generator.UseEngineEngine();
  generator.Use("Lib");
  generator.OpenCurlyBrackets();
  generator.DefineConstString("N", "a\"b");
  // One bracket was opened and three are closed: the indentation stops at the margin instead of
  // going below zero.
  for (int i = 0; i < 3; ++i) generator.CloseCurlyBrackets();
  generator.WriteLine();
  EXPECT_EQ(generator.CloseClass(),
            "using Lib;\nusing platform;\npublic static class C\n{\n"
            "\t{\n\t\tpublic const string N = \"a\"b\";\n\t}\n}\n}\n\n\n}\n");
}

}  // namespace
