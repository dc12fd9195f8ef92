/*
 * Checks how loading a level, running frames and leaving the scene become calls to the systems,
 * and what time values each call sees. The fixture puts a Reporter into the plan, and each phase
 * it reports goes through Record, which either notes the step with both times or throws to fake a
 * failure. The plan is read while a level loads, so it must be set up before that.
 */
#include "ecs_engine_integration/level_fixture.h"
#include "platform/scene/time.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Reporter final : System {
  explicit Reporter(std::function<void(std::string_view)> report) : report(std::move(report)) {}

  void PreAwake() override { report("PreAwake"); }
  void Awake() override { report("Awake"); }
  void Start() override { report("Start"); }
  void FixedUpdate() override { report("FixedUpdate"); }
  void Update() override { report("Update"); }
  void LateUpdate() override { report("LateUpdate"); }
  void OnDestroy() override { report("OnDestroy"); }

  std::function<void(std::string_view)> report;
};

class ControllerTest : public LevelFixture<> {
 protected:
  ControllerTest() {
    // These are statics that keep their values between tests; without the reset the first steps
    // would not see 0.
    DTime::deltaTime = DTime::fixedDeltaTime = 0;
    Plan().addSystems = [this](SystemManager& manager) {
      Record("AddSystems");
      manager.AddSystem(std::make_unique<Reporter>([this](std::string_view phase) { Record(phase); }), always);
    };
    Plan().inject = [this](SystemManager&) { Record("OnInject"); };
  }
  ~ControllerTest() override { LoadScene("{}"); }  // The level reports its end to this fixture.

  void Record(std::string_view step) {
    // The throw comes before the push, so a failing step leaves no entry in calls.
    if (step == failingStep) throw std::runtime_error("no luck");
    calls.push_back(fmt::format("{} {} {}", step, DTime::deltaTime, DTime::fixedDeltaTime));
  }

  std::vector<std::string> calls;  ///< Each with the delta time and the fixed step that it saw.
  std::string failingStep;
};

TEST_F(ControllerTest, TurnsCallbacksIntoPhasesWithTheirTimes) {
  LoadLevel();
  RunFrames(1, 0.05f);
  LoadScene("{}");
  // A frame of 0.05 holds two fixed steps of 0.02. Those see 0.02 as their delta time, while
  // Update sees the whole 0.05. The fixed step is still 0 in Awake and is set by Start.
  EXPECT_THAT(calls, ElementsAre("AddSystems 0 0", "OnInject 0 0", "PreAwake 0 0", "Awake 0 0", "Start 0 0.02",
                                 "FixedUpdate 0.02 0.02", "FixedUpdate 0.02 0.02", "Update 0.05 0.02",
                                 "LateUpdate 0.05 0.02", "OnDestroy 0.05 0.02"));
}

TEST_F(ControllerTest, KeepsTheFixedStepUntilTheNextLevel) {
  LoadLevel();
  Time::SetFixedDeltaTime(0.03f);
  RunFrames();
  EXPECT_THAT(calls, testing::Contains("FixedUpdate 0.02 0.02"));
  LoadLevel();
  EXPECT_EQ(DTime::fixedDeltaTime, 0.03f);
}

TEST_F(ControllerTest, FailedCreationIsLoggedOnceAndEndsAllCallbacks) {
  for (const char* step : {"AddSystems", "OnInject", "Awake"}) {
    failingStep = step;
    LoadLevel();
    // Drops the steps that passed before the failure, such as PreAwake when Awake fails. What
    // would be left are later callbacks, OnDestroy included.
    calls.clear();
    RunFrames(3);
    LoadScene("{}");
    EXPECT_THAT(calls, IsEmpty()) << step;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no luck"))) << step;
  }
}

/// Ends everything as the scene goes, when views, pools and colliders may be gone already.
struct Sweeper final : System {
  void Wire(Wiring& wiring) override { wiring(views); }
  void OnDestroy() override { views.DestroyAll(); }

  Filter<Integration::TransformComp> views;
};

TEST_F(ControllerTest, SystemsMayEndEntitiesWhileTheSceneEnds) {
  // Replaces the fixture's own function, so no Reporter runs in this level.
  Plan().addSystems = [](SystemManager& manager) { manager.AddSystem<Sweeper>(always); };
  LoadFullLevel();
  const Entity pooled = Integration::GameObjectEntity::CreateEntityPooled(TheWorld(), Template("Crate"));
  RunFrames();
  LoadScene("{}");
  RunFrames();
  EXPECT_FALSE(pooled.IsAlive());
  // The one root belongs to the new scene, so the pooled crate left no object behind.
  EXPECT_EQ(Scene::Roots().size(), 1u);
}

}  // namespace
}  // namespace test
