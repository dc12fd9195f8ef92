/*
 * Steps a two-layer animator by eighths of a second and watches its states, events and inverse
 * kinematics passes through an observer on the same object. An eighth is exact in binary, which
 * lets the tests compare times with EXPECT_EQ.
 */
#include "platform/animation/animator.h"

#include "support/engine_fixture.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

struct Observer final : Behaviour, AnimatorObserver {
  void OnAnimationEvent(const std::string& name) override {
    events.push_back(name);
    // This destroys the observer as well, so it is the last thing done here.
    if (name == "vanish") Scene::DestroyNow(GetObject());
  }
  void OnInverseKinematics(int layer) override { passes.push_back(layer); }

  std::vector<std::string> events;
  std::vector<int> passes;
};

class AnimatorTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadScene(R"({ "behaviours": { "Animator": { "layers": [
      { "states": [
        { "name": "Walk", "length": 0.5, "loop": true,
          "events": [{ "name": "right", "time": 0.5 }, { "name": "left", "time": 0 }] },
        { "name": "Jump", "length": 0.25, "trigger": "Hop", "events": [{ "name": "land", "time": 1 }] } ] },
      { "inverseKinematics": true, "states": [
        { "name": "Rest" }, { "name": "Fade", "events": [{ "name": "vanish" }, { "name": "vanish" }] } ] } ] } } })"));
    animator = Scene::FindFirst<Animator>();
    observer = animator->GetObject().Add<Observer>();
  }

  void RunEighths(int count) { RunFrames(count, 0.125f); }

  Ref<Animator> animator;
  Ref<Observer> observer;
};

TEST_F(AnimatorTest, RaisesEventsInEveryRoundOfALoopAndOtherwiseOnce) {
  // Five eighths are 0.625 s, or 1.25 rounds of Walk's 0.5 s. That passes "left" at 0, "right" at
  // 0.5 and "left" again at 1, although the file lists "right" first.
  RunEighths(5);
  EXPECT_EQ(animator->CurrentState(0).normalizedTime, 1.25f);
  animator->SetTrigger(Animator::Hash("Hop"));
  RunEighths(8);
  EXPECT_THAT(observer->events, ElementsAre("left", "right", "left", "land"));
  // Thirteen frames ran, and layer 1 is the one with inverse kinematics.
  EXPECT_EQ(observer->passes, std::vector(13, 1));

  animator->SetEnabled(false);
  RunEighths(1);
  EXPECT_EQ(animator->CurrentState(0).normalizedTime, 4);
}

TEST_F(AnimatorTest, ACrossFadeHandsOverWhenItsTimeIsUp) {
  animator->Play(Animator::Hash("Walk"), 0, 0.25f);
  // The 0.5 is a share of Walk's length, so the fade takes 0.25 s, two eighths. Jump runs
  // meanwhile and is at 0.25 / 0.25 = 1 when it takes over.
  animator->CrossFade(Animator::Hash("Jump"), 0.5f, 0);
  RunEighths(1);
  EXPECT_EQ(animator->CurrentState(0).nameHash, Animator::Hash("Walk"));
  EXPECT_EQ(animator->CurrentState(0).normalizedTime, 0.5f);
  RunEighths(1);
  EXPECT_EQ(animator->CurrentState(0).nameHash, Animator::Hash("Jump"));
  EXPECT_EQ(animator->CurrentState(0).normalizedTime, 1);
}

TEST_F(AnimatorTest, AnObserverMayDestroyIt) {
  // Fade has two "vanish" events: the first destroys the animator while it is still raising them,
  // and the second must not touch what is gone.
  animator->Play(Animator::Hash("Fade"));
  RunEighths(2);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, RefusesWhatItDoesNotHave) {
  animator->Play(Animator::Hash("Jump"), 1);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("no state")));
  EXPECT_THROW(animator->CurrentState(2), std::out_of_range);
  EXPECT_THROW(animator->SetLayers({{.states = {{.length = 0}}}}), std::invalid_argument);
}

}  // namespace
