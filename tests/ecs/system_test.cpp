/*
 * Drives the system manager and the event queues and compares what small systems record with the
 * expected order. Each `Probe` appends its number and phase to a string shared through the
 * `Systems` fixture, and `Frame` empties that string before it runs the fixed, normal and late
 * updates, so an expected string reads as one frame's calls from left to right. The later tests
 * wire a `Consumer` to queries and injected objects, then send events through a probe and check in
 * which frame they can be read.
 */
#include "ecs/system.h"

#include <optional>

#include "ecs/system_execution_timer.h"
#include "ecs/world_fixture.h"
#include "platform/types/type_builder.h"
#include "support/allocations.h"

namespace Pelko::Ecs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using States = std::vector<int>;

/// Notes its phases as "1.Update", and acts in one of them when asked to.
template <int number>
struct Probe final : System {
  explicit Probe(std::string& trace) : trace(trace) {}

  void PreAwake() override { Note("PreAwake"); }
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed"); }
  void PreUpdate() override { Note("Pre"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("Late"); }
  void OnDestroy() override { Note("Destroy"); }

  platform::Coroutine NoteSteps() {
    while (true) {
      Note("Step");
      co_yield platform::nextFrame;
    }
  }
  // The space goes in only when something is there already, so a trace never starts with one:
  // "1.Pre", then "1.Pre 2.Pre".
  void Note(const char* phase) { trace += (trace.empty() ? "" : " ") + std::to_string(number) + '.' + phase; }

  std::string& trace;
  std::function<void()> onUpdate;
};

class Systems : public WorldFixture {
 protected:
  template <int number>
  Probe<number>& Add(const States& states) {
    return manager.AddSystem(std::make_unique<Probe<number>>(trace), states);
  }

  std::string Frame() {
    trace.clear();
    manager.FixedUpdate();
    manager.Update();
    manager.LateUpdate();
    return trace;
  }

  // Declared before `manager`, whose probes hold references to it, so that it is destroyed after
  // them.
  std::string trace;
  SystemManager manager{world};
};

// The state is 1 while the probes are registered for 3, for 0 and for no state in particular; the
// set-up phases still reach both active ones.
TEST_F(Systems, SetUpPhasesIgnoreTheStateAndOnlyDestructionReachesTheInactive) {
  Add<1>({3});
  Add<2>({0}).active = false;
  Add<3>({});
  manager.ChangeState(1);
  manager.PreAwake();
  EXPECT_EQ(manager.State(), 1);
  manager.Awake();
  manager.Start();
  manager.OnDestroy();
  EXPECT_EQ(trace, "1.PreAwake 3.PreAwake 1.Awake 3.Awake 1.Start 3.Start 1.Destroy 2.Destroy 3.Destroy");
}

TEST_F(Systems, AFrameMakesItsPassesAndAnInactiveSystemDropsOutAtOnce) {
  auto& first = Add<1>({1, 0});
  Add<2>({});
  // The coroutine's first step comes after the `Update` of both systems and before the late pass,
  // not at the moment it is started.
  first.onUpdate = [&] { first.StartCoroutine(first.NoteSteps()); };
  EXPECT_EQ(Frame(), "1.Fixed 2.Fixed 1.Pre 2.Pre 1.Update 2.Update 1.Step 1.Late 2.Late");
  // Once inactive, the first system loses its late update in the same frame, and the coroutine
  // started a frame earlier takes no further step.
  first.onUpdate = [&] { first.active = false; };
  EXPECT_EQ(Frame(), "1.Fixed 2.Fixed 1.Pre 2.Pre 1.Update 2.Update 2.Late");
}

TEST_F(Systems, ARequestedStateBeginsWithTheNextUpdate) {
  Add<1>({0}).onUpdate = [&] { manager.ChangeState(40); };
  Add<2>({40});
  // Registering a system for state 40 has grown the table of groups to 80.
  EXPECT_EQ(manager.stateSystemGroups.size(), 80u);
  EXPECT_EQ(Frame(), "1.Fixed 1.Pre 1.Update 1.Late");
  // The fixed update runs before `Update` takes up the request, so it still belongs to state 0;
  // the other passes belong to state 40.
  EXPECT_EQ(Frame(), "1.Fixed 2.Pre 2.Update 2.Late");
  // State 500 lies far beyond the 80 groups. It is accepted and simply runs nothing, after one
  // last fixed update in state 40.
  manager.ChangeState(500);
  EXPECT_EQ(Frame(), "2.Fixed");
  EXPECT_EQ(Frame(), "");
}

TEST_F(Systems, AFailureEndsOnlyThatCall) {
  auto& first = Add<1>({});
  Add<2>({});
  first.onUpdate = [] { throw std::runtime_error("failed"); };
  EXPECT_THROW(manager.Update(), std::runtime_error);
  // The exception leaves the update pass at once, so 2 gets no `Update` here; the next frame is
  // complete again.
  EXPECT_EQ(trace, "1.Pre 2.Pre 1.Update");
  first.active = false;
  EXPECT_EQ(Frame(), "2.Fixed 2.Pre 2.Update 2.Late");
}

TEST_F(Systems, ABadRegistrationLeavesNoTrace) {
  auto& first = Add<1>({});
  EXPECT_THROW(Add<1>({}), std::invalid_argument);
  // State 0 is valid and comes first, yet the whole registration is refused: the last frame, which
  // runs in state 0, shows no trace of 2.
  EXPECT_THROW(Add<2>({0, -1}), std::out_of_range);
  EXPECT_EQ(manager.GetSystem<Probe<1>>(), &first);
  EXPECT_EQ(manager.GetSystem<Probe<2>>(), nullptr);
  EXPECT_EQ(Frame(), "1.Fixed 1.Pre 1.Update 1.Late");
}

TEST_F(Systems, TheExecutionTimerKeepsOnlyTheLatestRun) {
  using Timer = PelkoEcs::SystemExecutionTimer;
  // 24 * 60 * 60 * 1000, far more than the time between starting and stopping the watch.
  constexpr long long aDay = 86'400'000;
  const System& system = Add<1>({});
  Timer timer;
  timer.systemExeTimeDic[&system].fill(aDay);
  timer.StartWatch();
  timer.StopWatch(system, Timer::MethodType::Update);
  // The entry for `Update` is the fourth of six. It falls below a day only if the run replaces the
  // old value; adding to it would leave at least a day.
  EXPECT_THAT(timer.systemExeTimeDic[&system], ElementsAre(aDay, aDay, aDay, testing::Lt(aDay), aDay, aDay));
}

struct Purse {
  int coins = 0;
};
// Stands before `Purse` in `Wallet`, so the purse does not begin where the wallet does. A slot
// filled with the wallet's unadjusted address would read -1 coins instead of 5.
struct Padding {
  int unused = -1;
};
struct Wallet : Padding, Purse {};
struct Settings {
  int goal = 0;
};
struct Host : platform::Object {
  Settings settings{120};
};

struct Consumer final : System {
  static void Describe(platform::TypeBuilder<Consumer>& type) { type.Field("speed", &Consumer::speed); }
  // `red` and `sameRed` ask for the same thing with their types in another order, so these three
  // filters should end up with two queries, listed in the order of this call.
  void Wire(Wiring& wiring) override { wiring(red, purse, sameRed, settings, redNotBlue); }

  Filter<A, B> red = Filter<A, B>().Tag<Red>();
  Filter<B, A> sameRed = Filter<B, A>().Tag<Red>();
  Filter<A, B> redNotBlue = Filter<A, B>().Tag<Red>().ExcludeTag<Blue>();
  Injected<Purse> purse;
  Injected<Settings> settings;
  float speed = 2;
};

TEST_F(Systems, WiringSharesEqualQueriesAndFillsSlotsWithTheFirstObjectThatFits) {
  const Consumer& system = manager.AddSystem<Consumer>({});
  manager.Inject(std::make_shared<Wallet>(Wallet{{}, {5}}));
  manager.Inject(std::make_shared<Purse>());
  // A second object of exactly the same type is refused, although a `Wallet`, which is also a
  // `Purse`, may stand beside one.
  EXPECT_THROW(manager.Inject(std::make_shared<Purse>()), std::invalid_argument);
  EXPECT_ANY_THROW(manager.Inject(std::shared_ptr<Settings>()));
  manager.HandleInjections();

  EXPECT_EQ(system.sameRed.query, system.red.query);
  EXPECT_THAT(world.queries, ElementsAre(system.red.query, system.redNotBlue.query));
  // Both injected objects fit the slot; the wallet with its 5 coins went in first and wins over
  // the plain purse with 0.
  EXPECT_EQ(system.purse->coins, 5);
  EXPECT_FALSE(system.settings);
  EXPECT_ANY_THROW(*system.settings);
}

TEST_F(Systems, AnInjectedPartOfASceneObjectEndsWithIt) {
  const Consumer& system = manager.AddSystem<Consumer>({});
  std::optional<Host> host(std::in_place);
  // The settings are a member of the host, so the host is passed along as the object whose life
  // decides how long the slot can be read.
  manager.Inject(host->settings, *host);
  manager.HandleInjections();
  EXPECT_EQ(system.settings->goal, 120);
  host.reset();
  EXPECT_ANY_THROW(*system.settings);
}

TEST_F(Systems, ADescribedSystemCanBeInspected) {
  const platform::Instance self = manager.AddSystem<Consumer>({}).Self();
  EXPECT_EQ(std::any_cast<float>(self.type->Fields().at(0)->Get(self)), 2);
  EXPECT_EQ(Add<1>({}).Self().type, nullptr);
}

struct Ping : IEvent {
  int value = 0;
};
struct Pong : IEvent {};

class Events : public Systems {
 protected:
  static std::vector<int> PingsSeenBy(System& system) {
    std::vector<int> values;
    for (const Ping ping : system.ListenEvent<Ping>()) values.push_back(ping.value);
    return values;
  }

  // Runs once the `Systems` part is built, so `manager` is ready to take the probe.
  Probe<1>& system = Add<1>({});
};

TEST_F(Events, AreVisibleInSendOrderFromTheNextUpdateUntilTheOneAfter) {
  system.SendEvent(Ping{.value = 1});
  system.SendEvent(Ping{.value = 2});
  EXPECT_FALSE(system.HasEvent<Ping>());
  system.onUpdate = [&] {
    for (const Ping ping : system.ListenEvent<Ping>()) {
      // Sending during the walk adds to the next batch, not to the one being read. The limit ends
      // the chain: 1 and 2 become 10 and 20, which are not sent on.
      if (ping.value < 10) system.SendEvent(Ping{.value = ping.value * 10});
    }
  };
  Frame();
  EXPECT_THAT(PingsSeenBy(system), ElementsAre(1, 2));
  EXPECT_FALSE(system.HasEvent<Pong>());
  Frame();
  EXPECT_THAT(PingsSeenBy(system), ElementsAre(10, 20));
  Frame();
  EXPECT_THAT(PingsSeenBy(system), IsEmpty());
}

TEST_F(Events, ConsumingHidesOnlyTheVisibleBatchOfOneType) {
  system.SendEvent(Ping{.value = 1});
  system.SendEvent(Pong());
  Frame();
  // Still waiting for the next update when the visible batch is consumed, so it must survive.
  system.SendEvent(Ping{.value = 2});
  system.ConsumeEvent<Ping>();
  EXPECT_FALSE(system.HasEvent<Ping>());
  EXPECT_TRUE(system.HasEvent<Pong>());
  Frame();
  EXPECT_THAT(PingsSeenBy(system), ElementsAre(2));
}

TEST_F(Events, AWalkFailsOnceItsBatchIsGone) {
  const auto walk = [&](auto meddle) {
    system.SendEvent(Ping());
    Frame();
    // One event is enough: moving past it, or checking for the end, has to notice that the batch
    // is gone.
    for ([[maybe_unused]] const Ping ping : system.ListenEvent<Ping>()) meddle();
  };
  EXPECT_THROW(walk([&] { system.ConsumeEvent<Ping>(); }), std::logic_error);
  EXPECT_THROW(walk([&] { Frame(); }), std::logic_error);
}

TEST_F(Events, ATypeBeyondTheTableFails) {
  struct Surplus : IEvent {};
  // Makes the next id the first one past the table. `Surplus` is local to this test, so it cannot
  // have received an id earlier; the counter is put back for types that come later.
  const int counter = std::exchange(EventIdCounter::Counter, EventManager::MaxNumberOfEvents);
  EXPECT_THROW(system.SendEvent(Surplus()), std::out_of_range);
  EventIdCounter::Counter = counter;
}

TEST(EventManager, AllocatesNothingOnceWarm) {
  EventManager events;
  int sum = 0;
  const auto twoFrames = [&] {
    for (int frame = 0; frame < 2; ++frame) {
      for (int i = 0; i < 50; ++i) events.SendEvent(Ping{.value = 1});
      events.DispatchEvents();
      for (const Ping ping : events.ListenEvent<Ping>()) sum += ping.value;
    }
  };
  twoFrames();
  // The first call may allocate, the second may not. The sum proves that the counted call still
  // delivered: 2 calls * 2 frames * 50 events = 200.
  EXPECT_EQ(test::CountAllocations(twoFrames), 0u);
  EXPECT_EQ(sum, 200);
}

}  // namespace
}  // namespace Pelko::Ecs
