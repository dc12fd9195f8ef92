/*
 * Runs small scenes a frame at a time and checks the callbacks, refs, poses and input states that
 * come out. Many tests hang a Tracer on an object, which appends the object's and the callback's
 * names to one static string and then runs the action planned for that callback. The test drives
 * the engine with RunFrames and compares the string. Taking the trace empties it, so the next
 * expectation covers only what follows.
 */
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace platform {
namespace {

using test::IsRotation;
using test::Near;
using testing::ElementsAre;

/// Writes each callback into a shared trace, and then does whatever the test has planned for it.
struct Tracer final : Behaviour {
  // The callback is recorded before its plan runs, so a plan that throws or destroys the object
  // still leaves its entry. OnFrame of an object named "a" adds "aFrame".
  void Note(const std::string& callback) {
    trace += (trace.empty() ? "" : " ") + GetObject().name + callback;
    if (plan.contains(callback)) plan[callback]();
  }

  // Notes before it yields, so the first Step falls inside StartRoutine, and count steps need
  // count resumptions to finish.
  Coroutine Steps(int count) {
    for (int i = 0; i < count; ++i) {
      Note("Step");
      co_yield nextFrame;
    }
  }

  Coroutine Nested() {
    co_yield Steps(1);
    co_yield WaitSeconds(0.5f);
    Note("Waited");
  }

  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnFixedStep() override { Note("Fixed"); }
  void OnFrame() override { Note("Frame"); }
  void OnLateFrame() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

  static inline std::string trace;
  std::map<std::string, std::function<void()>> plan;
};

class SceneTest : public test::EngineFixture {
 protected:
  static Tracer& NewTracer(std::string name = "", Ref<Transform> parent = {}) {
    return Scene::Create(std::move(name), parent).Add<Tracer>();
  }
  static std::string TakeTrace() { return std::exchange(Tracer::trace, {}); }

  void SetUp() override { TakeTrace(); }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Tracer& tracer = NewTracer();
  tracer.StartRoutine(tracer.Steps(2));
  tracer.plan["Frame"] = [&] { Scene::Destroy(tracer.GetObject()); };
  // The first frame holds two fixed steps of 0.02 s, with 0.01 s over. Destroy takes effect at
  // that frame's end, so Step and Late still run and the second frame adds nothing.
  RunFrames(2, 0.05f);
  EXPECT_EQ(TakeTrace(), "Create Enable Step Start Fixed Fixed Frame Step Late Disable Destroy");
}

TEST_F(SceneTest, ALongFrameCountsAsAThirdOfASecond) {
  int steps = 0;
  // Inside a fixed step DeltaTime is the step's own 0.02 s. The ten seconds are cut to 1/3 s, and
  // 0.333 / 0.02 = 16.7 gives 16 whole steps.
  NewTracer().plan["Fixed"] = [&] { steps += Time::DeltaTime() == 0.02f; };
  RunFrames(1, 10);
  EXPECT_EQ(steps, 16);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1 / 3.0f);
}

TEST_F(SceneTest, ABehaviourMadeDuringAFrameStartsBeforeItsFirstPhase) {
  Tracer& maker = NewTracer("a");
  maker.plan["Frame"] = [&] {
    NewTracer("b");
    maker.SetEnabled(false);
  };
  // Frames of no length keep fixed steps out of the trace. b is created and enabled inside a's
  // callback but starts only in the second frame, while a, disabled in its Frame, misses Late.
  RunFrames(2, 0);
  EXPECT_EQ(TakeTrace(), "aCreate aEnable aStart aFrame bCreate bEnable aDisable bStart bFrame bLate");
}

TEST_F(SceneTest, AnInactiveParentHoldsBackCallbacksAndEndsRoutines) {
  SceneObject& parent = Scene::Create();
  parent.SetActive(false);
  Tracer& tracer = NewTracer("", parent.GetTransform());
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_FALSE(Scene::FindFirst<Tracer>());

  parent.SetActive(true);
  const RoutineHandle routine = tracer.StartRoutine(tracer.Steps(9));
  parent.SetActive(false);
  // At the root nothing inactive is above the object, so it is enabled again, but its routine
  // stays ended and no second Step follows.
  tracer.GetTransform().SetParent({});
  RunFrames(1, 0);
  EXPECT_EQ(TakeTrace(), "Create Enable Step Disable Enable Start Frame Late");
  EXPECT_FALSE(routine.Running());
}

TEST_F(SceneTest, ANestedRoutineStartsAtOnceAndAWaitCountsGameTime) {
  Tracer& tracer = NewTracer();
  tracer.SetEnabled(false);
  TakeTrace();
  // Step runs inside this call, although the behaviour is disabled. The first frame, at 0.25 s,
  // ends the nested routine and begins the wait, which is over at 0.25 + 0.5 = 0.75 s, in the
  // third frame.
  const RoutineHandle routine = tracer.StartRoutine(tracer.Nested());
  RunFrames(2, 0.25f);
  EXPECT_EQ(TakeTrace(), "Step");
  RunFrames(1, 0.25f);
  EXPECT_EQ(TakeTrace(), "Waited");
  EXPECT_FALSE(routine.Running());
}

TEST_F(SceneTest, AnExceptionIsLoggedWithTheObjectsNameAndTheFrameGoesOn) {
  NewTracer("a").plan["Frame"] = [] { throw std::runtime_error("out of cable"); };
  NewTracer("b");
  RunFrames(1, 0);
  EXPECT_THAT(TakeTrace(), testing::EndsWith("aFrame bFrame aLate bLate"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("a: out of cable"));
  EXPECT_EQ(engine.FailedCallbacks(), 1);
}

TEST_F(SceneTest, ARefToADestroyedObjectStaysFalseWhenItsSlotIsReused) {
  const Ref<SceneObject> old = Scene::Create();
  Scene::DestroyNow(old);
  bool reused = false;
  // Each object takes one slot for itself and one for its Transform, and either may get the freed
  // one. Without a reuse the expectations below would prove nothing.
  for (int i = 0; i < 2; ++i) {
    const SceneObject& object = Scene::Create();
    reused = reused || object.Id().slot == old.Id().slot || object.GetTransform().Id().slot == old.Id().slot;
  }
  ASSERT_TRUE(reused);
  EXPECT_FALSE(old);
  EXPECT_THROW(old->SetActive(false), std::logic_error);
}

TEST_F(SceneTest, AnObjectThatCannotBeMadeLeavesTheTableAsItWasAndRetiringAllocatesNothing) {
  const std::size_t live = Object::LiveCount();
  std::optional<test::FullTableOfObjects> full(std::in_place, 100'000);
  const std::size_t filled = Object::LiveCount();
  std::array<std::optional<test::BareObject>, 3> late;
  int refusals = 0;
  // If making it takes two allocations, rounds 1 and 2 are refused, and round 3, with no third
  // allocation to fail, fills late[0] and ends the loop.
  for (int nth = 1; !late[0]; ++nth) {  // Failing at each of the allocations that making it takes.
    {
      const test::AllocationsFail shortOfMemory(nth);
      try {
        late[0].emplace();
      } catch (const std::bad_alloc&) {
        ++refusals;
      }
    }
    EXPECT_EQ(Object::LiveCount(), filled + (late[0] ? 1 : 0));
  }
  EXPECT_GT(refusals, 0);
  for (std::optional<test::BareObject>& object : late) {
    if (!object) object.emplace();
  }
  for (const std::optional<test::BareObject>& object : late) EXPECT_EQ(Object::Resolve(object->Id()), &*object);

  {  // The free list holds more slots than it ever did.
    const test::AllocationsFail shortOfMemory(1);
    full.reset();
    for (std::optional<test::BareObject>& object : late) object.reset();
  }
  EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(SceneTest, CallbacksMayDestroyThemselvesAndTheirAncestors) {
  Tracer& parent = NewTracer("p");
  Tracer& child = NewTracer("c", parent.GetTransform());
  child.plan["Step"] = [&] { Scene::DestroyNow(child.GetObject()); };
  child.plan["Destroy"] = [&] { Scene::DestroyNow(parent.GetObject()); };
  TakeTrace();
  // The first Step destroys the child while its coroutine is running. Once Note returns, Steps
  // touches only its own i and count.
  child.StartRoutine(child.Steps(3));
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "cStep cDisable cDestroy pDisable pDestroy");
  EXPECT_EQ(Object::LiveCount(), 0u);
}

TEST_F(SceneTest, WhatIsToBeDestroyedAtTheFramesEndIsDoomedWithWhatItTakesAlong) {
  SceneObject& parent = Scene::Create("Parent");
  SceneObject& child = Scene::Create("Child", parent.GetTransform());
  Tracer& kept = child.Add<Tracer>();
  Tracer& dropped = Scene::Create("Other").Add<Tracer>();
  Scene::Destroy(parent);
  // A ref to the behaviour dooms that behaviour alone, so its object must still be found after the
  // frame.
  Scene::Destroy(Ref<Behaviour>(dropped));
  EXPECT_TRUE(Scene::Doomed(child) && Scene::Doomed(kept) && Scene::Doomed(dropped));
  EXPECT_FALSE(Scene::Doomed(dropped.GetObject()));
  RunFrames();
  EXPECT_FALSE(Scene::Doomed(*Scene::Find("Other")));
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
  Transform& parent = Scene::Create().GetTransform();
  parent.SetPose({1, 2, 3}, Euler(0, 90, 0));
  parent.SetLocalScale(Vector3(2));
  Transform& child = Scene::Create().GetTransform();
  child.SetPose({3, 2, 3}, Quaternion(0, 0, 0, 0));
  // The child lies (2, 0, 0) from the parent. Undoing the scale of 2 and the quarter turn gives
  // the local (0, 0, 1), and a local scale of 0.5 keeps the world scale at 1.
  child.SetParent(parent);

  EXPECT_THAT(child.LocalPosition(), Near(Vector3(0, 0, 1)));
  EXPECT_THAT(child.Rotation(), IsRotation(Quaternion()));
  EXPECT_THAT(child.LossyScale(), Near(Vector3(1)));

  const auto version = child.Version();
  parent.SetLocalPosition({});
  EXPECT_THAT(child.Position(), Near(Vector3(2, 0, 0)));
  EXPECT_NE(child.Version(), version);
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, ARectangleFollowsItsParentsSize) {
  RectTransform& parent = *Scene::CreateRect("screen").Get<RectTransform>();
  RectTransform& bar = *Scene::CreateRect("bar", parent).Get<RectTransform>();
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({-20, 30});
  bar.SetAnchoredPosition({0, -5});
  EXPECT_THAT(bar.Position(), Near(Vector3(0, -5, 0)));

  // The bar is now 200 - 20 = 180 wide and 30 high. Its pivot, the middle of its top edge, lies at
  // y = 50 - 5 = 45, which puts its lower left corner at (-90, -30).
  parent.SetSizeDelta({200, 100});
  for (const Ref<RectTransform> rect : {Ref(bar), Scene::Clone(bar.GetObject(), parent).Get<RectTransform>()}) {
    EXPECT_THAT(rect->Position(), Near(Vector3(0, 45, 0)));
    EXPECT_THAT(rect->LocalRect().min, Near(Vector2(-90, -30)));
  }
}

TEST_F(SceneTest, APressAndAReleaseBetweenTwoFramesBothShowOnce) {
  std::vector<int> seen;
  const Input& input = Input::Get();
  NewTracer().plan["Frame"] = [&] { seen.push_back(input.PointerPressed() + input.PointerReleased()); };
  Input::Get().SetPointerHeld(true);
  Input::Get().SetPointerHeld(false);
  RunFrames(2);
  EXPECT_THAT(seen, ElementsAre(2, 0));
}

TEST_F(SceneTest, SwitchingAnObjectOnAndOffAllocatesNothingOnceWarm) {
  struct Idle final : Behaviour {};
  SceneObject& object = Scene::Create().Add<Idle>().GetObject();
  const auto blink = [&] {
    // An even number of switches restores the first state, so the warm-up and the counted run do
    // the same work.
    for (int i = 0; i < 4; ++i) {
      object.SetActive(!object.ActiveSelf());
      RunFrames();
    }
  };
  blink();
  EXPECT_EQ(test::CountAllocations(blink), 0u);
}

}  // namespace
}  // namespace platform
