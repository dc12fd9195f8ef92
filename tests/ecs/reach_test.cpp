// Hooks and iterations that reach entities other than the one at hand, and misuse that must fail cleanly.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "ecs/iterator.h"
#include "ecs/system.h"
#include "ecs/world_fixture.h"
#include "support/allocations.h"

namespace Pelko::Ecs {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Visits = std::vector<std::pair<int, int>>;  ///< Slot and value of A.

// Fixture for the tests below. The filters are wired once to the fixture's world. VisitsOf and
// ExpectSound give the tests one way to compare what a filter visits and to check the world
// afterwards. The using declaration and the three typed filters are public because the table cases
// are plain function pointers that get a Reach& and have no access to protected members.
class Reach : public WorldFixture {
 protected:
  // Hides the two-argument check of the base and hands it the filter without component types. The
  // number to pass counts entities that are in an archetype, so a new entity that was never given
  // anything is left out of it.
  void ExpectSound(int entitiesWithArchetype) { WorldFixture::ExpectSound(everything, entitiesWithArchetype); }

  // Sorted by slot, so that expectations hold whatever order the archetypes and rows are visited
  // in.
  Visits VisitsOf(const Filter<A>& filter) {
    Visits visits;
    filter.ForEach([&](Entity entity, A& a) { visits.emplace_back(entity.id.idx, a.value); });
    std::ranges::sort(visits);
    return visits;
  }

  const Filter<> everything = Wired(Filter<>());

 public:
  // For the cases of the tables.
  using WorldFixture::world;
  const Filter<A> withA = Wired(Filter<A>());
  const Filter<B> withB = Wired(Filter<B>());
  const Filter<A, B> withAB = Wired(Filter<A, B>());
};

/// Entities 0, 1 and 2, each with A (10, 11 and 12) and B, and a reset hook on B that does what the case asks for.
struct Neighbourly {
  std::string name;
  // Doubles as the value of that entity's B, which is how the hook recognises it.
  int changed;   ///< The entity whose change runs the hook.
  bool destroy;  ///< Or else it loses B.
  // A plain pointer, so the lambdas in the table cannot capture. Whatever they need comes in as an
  // argument.
  void (*inHook)(Reach& test, const std::vector<Entity>& es, std::vector<std::string>& seen);
  // Compared in the order the hook wrote it, unlike the visits, which are sorted.
  std::vector<std::string> expectedSeen;
  Visits expectedWithA;
  Visits expectedWithAB;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the
// parameter's bytes.
void PrintTo(const Neighbourly& param, std::ostream* os) { *os << param.name; }

class HooksReachingNeighbours : public Reach, public testing::WithParamInterface<Neighbourly> {
 protected:
  HooksReachingNeighbours() {
    // The value check also stops recursion. With changed 2, the hook destroys entity 0, whose B
    // holds 0, so the nested run of this hook does nothing.
    world.SetCustomReset<B>([this](B& leaving) {
      if (leaving.value == GetParam().changed) GetParam().inHook(*this, es, seen);
    });
    for (int i = 0; i < 3; ++i) {
      // Spawn gives A and B the same value, here 10 + i. The next line overwrites B with the slot,
      // which the hook compares with `changed`.
      es.push_back(Spawn<A, B>(10 + i));
      es.back().GetComponent<B>().value = i;
    }
  }

 public:
  // Indexed by slot, since the world is empty before the constructor spawns them in order.
  std::vector<Entity> es;
  std::vector<std::string> seen;
};

TEST_P(HooksReachingNeighbours, SeeTheirEntityWholeAndCompleteWhatTheyChange) {
  const Neighbourly& param = GetParam();
  const Entity changed = es[static_cast<std::size_t>(param.changed)];
  // No loop is running, so the change applies at once and the hook has finished by the time this
  // line returns.
  param.destroy ? changed.Destroy() : changed.RemoveComponent<B>();

  EXPECT_EQ(seen, param.expectedSeen);
  const Visits visits = VisitsOf(withA);
  EXPECT_EQ(visits, param.expectedWithA);
  // Reads each value again by way of the entity's id, so that the row the filter visits and the
  // row the id leads to must be the same. Generation 0 is right because no case reuses a slot.
  for (const auto& [idx, value] : visits) EXPECT_EQ(Entity(world, idx, 0).GetComponent<A>().value, value);
  Visits withBoth;
  withAB.ForEach([&](Entity entity, A& a, B&) { withBoth.emplace_back(entity.id.idx, a.value); });
  std::ranges::sort(withBoth);
  EXPECT_EQ(withBoth, param.expectedWithAB);
  ExpectSound(world.GetNumberOfEntities());
}

// Each case reads: name, changed entity, destroy or remove B, the hook's work, what the hook
// noted, then the visits of {A} and of {A, B} afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, HooksReachingNeighbours,
    testing::Values(Neighbourly{"ReadsItsOwnEntity",
                                0,
                                true,
                                [](Reach&, const std::vector<Entity>& es, std::vector<std::string>& seen) {
                                  // Runs while entity 0 is being destroyed. It must still read its
                                  // A of 10 and still have its B, hence "10 with B".
                                  seen.push_back(std::to_string(es[0].GetComponent<A>().value) +
                                                 (es[0].HasComponent<B>() ? " with B" : " without B"));
                                },
                                {"10 with B"},
                                {{1, 11}, {2, 12}},
                                {{1, 11}, {2, 12}}},
                    Neighbourly{
                        "DestroysANeighbour",
                        2,
                        true,
                        [](Reach&, const std::vector<Entity>& es, std::vector<std::string>&) { es[0].Destroy(); },
                        {},
                        {{1, 11}},
                        {{1, 11}}},
                    Neighbourly{"SpawnsIntoTheArchetypeItsEntityGoesTo",
                                1,
                                false,
                                [](Reach& test, const std::vector<Entity>&, std::vector<std::string>&) {
                                  // Entity 1 is on its way to {A} when entity 3 is put there. Both
                                  // must end up with rows of their own: 1 keeps 11 and 3 gets 3.
                                  test.world.NewEntity().AddComponent(With<A>(3));
                                },
                                {},
                                {{0, 10}, {1, 11}, {2, 12}, {3, 3}},
                                {{0, 10}, {2, 12}}},
                    Neighbourly{"IteratesAndWrites",
                                0,
                                true,
                                [](Reach& test, const std::vector<Entity>& es, std::vector<std::string>& seen) {
                                  // The loop still visits entity 0, whose destruction is under
                                  // way. The 112 written to entity 2 must survive the removal of
                                  // entity 0's row, which happens after the hook.
                                  test.withAB.ForEach([&](Entity entity, A& a, B&) {
                                    seen.push_back(std::to_string(entity.id.idx) + ':' + std::to_string(a.value));
                                    if (entity == es[2]) a.value = 112;
                                  });
                                },
                                {"0:10", "1:11", "2:12"},
                                {{1, 11}, {2, 112}},
                                {{1, 11}, {2, 112}}},
                    Neighbourly{"ChangesANeighbourOfItsArchetype",
                                0,
                                true,
                                [](Reach&, const std::vector<Entity>& es, std::vector<std::string>& seen) {
                                  // These neighbours share the archetype that is being changed, so
                                  // both changes wait until the hook is done: C is not there yet,
                                  // which gives "later". Afterwards 1 has C and 2 has lost B, so
                                  // {A, B} matches entity 1 alone.
                                  es[1].AddComponent(With<C>(5));
                                  es[2].RemoveComponent<B>();
                                  seen.push_back(es[1].HasComponent<C>() ? "at once" : "later");
                                },
                                {"later"},
                                {{1, 11}, {2, 12}},
                                {{1, 11}}}),
    [](const testing::TestParamInfo<Neighbourly>& info) { return info.param.name; });

// Destroying `own` runs the hook of its A, which in turn changes another entity and runs that
// one's hook of B. This nesting must not make the world forget that `own` is itself inside a hook.
TEST_F(Reach, AHookMayChangeANeighbourAndStillMayNotChangeItsOwnEntity) {
  Entity neighbour, own;
  world.SetCustomReset<A>([&](A&) { neighbour.RemoveComponent<B>(); });  // Runs the neighbour's hook of B.
  world.SetCustomReset<B>([&](B& leaving) {
    // The neighbour's B holds 7 and passes by. The B of `own` holds 1, so the forbidden change is
    // made from inside its hook and gives the error.
    if (leaving.value == 1) own.AddTag<Red>();
  });
  neighbour = Spawn<B>(7);
  own = Spawn<A, B>(1);
  EXPECT_THAT([&] { own.Destroy(); }, testing::ThrowsMessage<std::logic_error>(
                                          testing::HasSubstr("was changed from inside the reset hook of its B")));
  // The error does not undo the work: the destruction is completed, and so is the neighbour's
  // removal.
  EXPECT_FALSE(own.IsAlive() || neighbour.HasComponent<B>());
}

TEST_F(Reach, WhatHooksQueueWhileTheQueuesApplyIsApplied) {
  // B's reset hook destroys the children, those whose A holds its value.
  world.SetCustomReset<B>([&](B& leaving) {
    // Runs while the queue of the loop over B is applied, so this is a new loop, with destructions
    // of its own, inside that work.
    withA.ForEach([&](Entity child, A& a) {
      if (a.value == leaving.value) child.Destroy();
    });
  });
  // C's assign hook gives the entities whose A holds its value B and Red.
  world.SetCustomAssign<C>([&](C& row, const C& given) {
    // The hook stores the given value itself before it reaches for other entities.
    row = given;
    withA.ForEach([&](Entity entity, A& a) {
      if (a.value != given.value) return;
      entity.AddComponent(With<B>(9));
      entity.AddTag<Red>();
    });
  });
  // Slots: 0 is the parent with B 1, slots 1 and 2 have A 1, slot 3 has A 2 and slot 4 has A 3.
  const Entity parent = Spawn<B>(1);
  Spawn<A>(1), Spawn<A>(1), Spawn<A>(2);
  const Entity tagged = Spawn<A>(3);

  // The removal is applied as this loop ends. B's hook gets 1 and destroys slots 1 and 2, which
  // leaves {3, 2} and {4, 3}.
  withB.ForEach([&](Entity entity) { entity.RemoveComponent<B>(); });
  EXPECT_EQ(VisitsOf(withA), (Visits{{3, 2}, {4, 3}}));
  // Slot 3 gets C with 3. The assign hook then looks for an A of 3, finds slot 4 and queues B and
  // Red for it, which must be there once this call returns.
  withA.ForEach([&](Entity entity, A& a) {
    if (a.value == 2) entity.AddComponent(With<C>(3));
  });
  EXPECT_TRUE(tagged.HasComponent<B>() && tagged.HasTag<Red>());
  EXPECT_FALSE(parent.HasComponent<B>());
  // Slots 0, 3 and 4. The parent has lost its last component but still counts as having an
  // archetype, unlike a new entity that was never given one.
  ExpectSound(3);
}

// Each run of the hook makes an entity and queues the removal that will run the hook again, so the
// queue would never become empty without a limit.
TEST_F(Reach, AnEndlessChainOfHooksStopsWithAnError) {
  int calls = 0;
  world.SetCustomReset<B>([&](B&) {
    const Entity next = Spawn<B>();
    next.RemoveComponent<B>();  // Waits, since its archetype is the one at work.
    // Thrown after the next removal is queued, so the chain goes on. The error about the limit
    // must come out in place of this one.
    if (++calls == 1) throw std::runtime_error("superseded");
  });
  const Entity first = Spawn<B>();
  EXPECT_THAT([&] { first.RemoveComponent<B>(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("went on queueing changes for 1000")));
  // One run for the removal of `first`, then one for each of the 1000 rounds. With `first`, the
  // 1001 entities spawned by the hook make the 1002 counted below.
  EXPECT_EQ(calls, 1001);
  world.SetCustomReset<B>({});
  EXPECT_NO_THROW(Spawn<A>().Destroy());  // The hook's failure went with its change.
  ExpectSound(1002);
}

TEST_F(Reach, ChangesToOneEntityLandInTheirOrderAcrossNestedLoops) {
  const Entity e = Spawn<A>(1);
  const Entity named = Spawn<A>(1);
  Spawn<B>();
  // A single entity has B, so the body runs once. It keeps the world iterated after the inner loop
  // has ended, and what that loop queued has to wait.
  withB.ForEach([&] {
    // Runs for both `e` and `named`, so each change is queued twice. The repetition must not alter
    // the outcome.
    withA.ForEach([&] {
      e.RemoveComponent<A>();
      named.SetName("first");
    });
    // If this were applied at once because {A} is free again, the waiting removal would come after
    // it and take the new value away.
    e.AddComponent(With<A>(2));  // Its archetype is no longer iterated, but its removal still waits.
    named.SetName("second");
    // Neither name is there yet. Both wait, and the later one has to win.
    EXPECT_FALSE(named.HasComponent<PelkoEcsEngineIntegration::DebugNameComp>());
  });
  EXPECT_EQ(e.GetComponent<A>().value, 2);
  EXPECT_EQ(named.GetName(), "second");
}

// Each world has its own loops and its own queue. A loop still running in one world must not hold
// back the changes of another.
TEST_F(Reach, EachWorldAppliesItsQueueWhenItsLastLoopEnds) {
  World other(64);
  Filter<A> otherWithA;
  Wiring{other}(otherWithA);
  const Entity here = Spawn<A>(1);
  std::vector<Entity> there;
  for (int i = 0; i < 2; ++i) {
    there.push_back(other.NewEntity());
    there.back().AddComponent(With<A>(i));
  }

  // Keeps the fixture's world iterated throughout, while two loops over the other world begin and
  // end inside it.
  withA.ForEach([&] {
    otherWithA.ForEach([&](Entity entity, A& a) {
      if (a.value == 0) entity.Destroy();
    });
    EXPECT_FALSE(there[0].IsAlive());
    // One entity is left in the other world, so the pair is that entity with itself. Its
    // destruction waits for the end of this two-filter loop, just as it does with ForEach.
    Iterator::Iterate(otherWithA, otherWithA, [&](Entity, A&, Entity entity, A&) { entity.Destroy(); });
    EXPECT_FALSE(there[1].IsAlive());
    here.Destroy();
    // The loop over its own world is still running, so `here` lives until that ends.
    EXPECT_TRUE(here.IsAlive());
  });
  EXPECT_FALSE(here.IsAlive());
}

TEST_F(Reach, ADeadEntitysQueuedChangesAreDropped) {
  Entity doomed;
  // Captures `doomed` by reference, as the entity is assigned after the hook is set.
  world.SetCustomReset<B>([&](B&) { doomed.Destroy(); });
  doomed = Spawn<A, C>(1);  // In an archetype that the killer's move leaves alone.
  const Entity killer = Spawn<A, B>(2);
  // The body runs for both entities, so both changes are queued twice. The tag is queued while
  // `doomed` is alive and comes up for work when it is already dead.
  withA.ForEach([&] {
    killer.RemoveComponent<B>();  // Its move comes first, and its hook destroys the doomed one.
    doomed.AddTag<Red>();
  });
  EXPECT_FALSE(doomed.IsAlive());
  ExpectSound(1);
  // A freed slot is handed out again with the next generation. The new entity must start without
  // an archetype, so the dropped tag must not land on it.
  EXPECT_EQ(world.NewEntity().GetArchetype(), nullptr);
}

TEST_F(Reach, InsideAHookWhileQueuesApplyHasAndGetAgree) {
  std::vector<std::string> seen;
  Entity other;
  const auto look = [&] {
    // Get follows as soon as Has says yes, so the two must agree at that very moment, even halfway
    // through the application of a queue.
    seen.push_back(other.HasComponent<C>() ? std::to_string(other.GetComponent<C>().value) : "none");
  };
  world.SetCustomReset<B>([&](B&) { look(); });
  world.SetCustomAssign<A>([&](A& row, const A& given) {
    row = given;
    // The spawns write 1 and 2, so this looks at the other entity for the queued 5 and not before.
    if (given.value == 5) look();
  });
  other = Spawn<A>(1);
  const Entity hooked = Spawn<A, B>(2);
  withA.ForEach([&](Entity entity) {
    if (entity != hooked) return;
    // The reset hook of this B runs before the other entity has its C and notes "none". The assign
    // hook for the 5 runs after that C has arrived and notes "4".
    hooked.RemoveComponent<B>();
    other.AddComponent(With<C>(4));
    hooked.AddComponent(With<A>(5));
  });
  EXPECT_THAT(seen, ElementsAre("none", "4"));
}

TEST_F(Reach, WhatADisabledComponentBringsBackIsTheLastValueWritten) {
  const Entity e = Spawn<A>(1);
  const Entity f = Spawn<A>(1);
  const Entity g = Spawn<A>(1);
  withA.ForEach([&](Entity entity, A& a) {
    if (entity == e) {
      // The row stays in place until the loop ends, so the write that follows still reaches it.
      // What is set aside must be that 2, not the 1 held when the disabling was asked for.
      e.DisableComponent<A>();
      a.value = 2;
    } else if (entity == f) {
      f.DisableComponent<A>();
      // Cancels the disabling before it is applied. Nothing is set aside, and the 3 written
      // afterwards stays in the row.
      f.EnableComponent<A>();
      a.value = 3;
    } else {
      g.AddComponent(With<A>(4));
      // Has to set aside the queued 4, although the row still holds 1 at this point.
      g.DisableComponent<A>();
    }
  });
  EXPECT_TRUE(e.HasDisabledComponent<A>() && !e.HasComponent<A>());
  e.EnableComponent<A>();
  EXPECT_EQ(e.GetComponent<A>().value, 2);
  EXPECT_EQ(f.GetComponent<A>().value, 3);
  EXPECT_FALSE(f.HasDisabledComponent<A>());
  g.EnableComponent<A>();
  EXPECT_EQ(g.GetComponent<A>().value, 4);

  // Enabled twice in one loop, it comes back once.
  const Entity h = Spawn<A>(5);
  h.DisableComponent<A>();
  // With its A disabled, `h` is not visited by a filter on A, so the loop uses the filter without
  // component types.
  everything.ForEach([&](Entity entity) {
    if (entity != h) return;
    h.EnableComponent<A>();
    h.EnableComponent<A>();
  });
  EXPECT_EQ(h.GetComponent<A>().value, 5);
  EXPECT_FALSE(h.HasDisabledComponent<A>());
}

/// Runs what it is given in its Update.
struct Busy final : System {
  void Update() override { onUpdate(); }
  // Must be set before the phase runs, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> onUpdate;
};
// Each number gives a type of its own, so a case can add several idle systems of different types.
template <int number>
struct Idle final : System {};

/// A misuse of the core, the error that it gives, and how many entities with archetypes are left.
struct Misuse {
  std::string name;
  void (*misuse)(Reach& test, SystemManager& manager);
  std::string error;
  // Also the slot that the next new entity gets: slots below it are in use, and a failed misuse
  // must not use up or free one.
  int entitiesLeft;
};

void PrintTo(const Misuse& param, std::ostream* os) { *os << param.name; }

class Misuses : public Reach, public testing::WithParamInterface<Misuse> {
 protected:
  Misuses() { Spawn<A>(1); }
  // Belongs to the derived fixture, so it is destroyed before the world that it refers to.
  SystemManager manager{world};
};

TEST_P(Misuses, FailWithAMessageAndLeaveASoundWorld) {
  EXPECT_THAT([&] { GetParam().misuse(*this, manager); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr(GetParam().error)));
  ExpectSound(GetParam().entitiesLeft);
  EXPECT_EQ(world.GetNumberOfEntities(), GetParam().entitiesLeft);
  const Entity next = Spawn<A, B>(2);
  // With one entity left this is {1, 0}: slot 0 is taken, and slot 1 is handed out for the first
  // time.
  EXPECT_EQ(next.id, (EntityId{GetParam().entitiesLeft, 0}));
  // Spawn writes 2 to both components, which gives 4.
  EXPECT_EQ(next.GetComponent<A>().value + next.GetComponent<B>().value, 4);
  next.Destroy();
  ExpectSound(GetParam().entitiesLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Misuses,
    testing::Values(
        Misuse{"AddingASystemDuringAPhase",
               [](Reach&, SystemManager& manager) {
                 auto& busy = manager.AddSystem(std::make_unique<Busy>(), std::span<const int>());
                 // Adding systems between phases is allowed. The failure must come from the third
                 // one, which Busy adds from within its Update.
                 manager.AddSystem(std::make_unique<Idle<1>>(), std::span<const int>());
                 // The state's list, which the phase walks, would grow and move.
                 busy.onUpdate = [&] { manager.AddSystem(std::make_unique<Idle<2>>(), std::span<const int>()); };
                 manager.Update();
               },
               "a system was added while the systems' phases ran", 1},
        Misuse{"EndingAWorldInItsOwnLoop",
               [](Reach&, SystemManager&) {
                 // An optional, so that the callback can end the world while the loop over it is
                 // still running.
                 std::optional<World> doomed(std::in_place, 64);
                 Filter<A> filter;
                 Wiring{*doomed}(filter);
                 for (int i = 0; i < 3; ++i) doomed->NewEntity().AddComponent(With<A>(i));
                 filter.ForEach([&](A& a) {
                   // True for the first entity's value alone, so the world is ended once. The
                   // error is expected when the iteration finishes.
                   if (a.value == 0) doomed.reset();
                   a.value = 7;  // Its memory is kept until the iteration ends.
                 });
               },
               "its world ended during an iteration over it", 1},
        Misuse{"AnotherWorldsArchetype",
               [](Reach& test, SystemManager&) {
                 World other(64);
                 const Entity there = other.NewEntity();
                 there.AddComponent(With<B>(1));
                 const std::array idOfB{ComponentId<B>::id};
                 // Entity 0 is alive, and the value and the id both fit the archetype {B}. The
                 // archetype's world is thus the one thing wrong with the call.
                 test.world.AddComponents({0, 0}, std::array{std::any(With<B>(1))}, idOfB, *there.GetArchetype());
               },
               "belongs to another world", 1},
        Misuse{"ASlotNeverHandedOut",
               [](Reach& test, SystemManager&) {
                 test.world.DestroyEntity({3, 0});
               },
               "3,0 was never handed out", 1},
        Misuse{"AChangeToASlotNeverHandedOut",
               [](Reach& test, SystemManager&) {
                 test.world.AddComponent<A>({3, 0}, With<A>(1));
               },
               "3,0 was never handed out", 1}),
    [](const testing::TestParamInfo<Misuse>& info) { return info.param.name; });

/// Entities 0, 1 and 2: {A} and twice {A, B}. Each value that the cases give is 10 more than its entity's slot.
class Faults;
// The trailing members have defaults, so a case names them only if it differs: nothing more to
// check, nothing set aside, no entity without an archetype.
struct Fault {
  std::string name;
  // Faults is merely declared at this point, because its own definition names Fault in turn. A
  // reference needs no more than that.
  void (*fault)(Faults& test);
  std::string error;                             ///< Empty for a change that must not fail.
  int entitiesLeft;                              ///< Of those that have an archetype.
  void (*after)(Faults& test) = [](Faults&) {};  ///< Checks what the case leaves besides a sound world.
  std::vector<std::string> aside = {};           ///< What is set aside: "slot:component".
  int placeless = 0;                             ///< Live entities in no archetype.
};

void PrintTo(const Fault& param, std::ostream* os) { *os << param.name; }

class Faults : public Reach, public testing::WithParamInterface<Fault> {
 protected:
  Faults() {
    for (int i = 0; i < 3; ++i) i == 0 ? Spawn<A>(10) : Spawn<A, B>(10 + i);
  }
  // The counters are static and outlive the test. They are reset here too, so that a case that
  // ends early leaves no failure armed for the next one.
  ~Faults() override {
    Fussy::failAt = 0;
    CopyThrows::failAt = 0;
  }

  /// Every entity reads its own values; each changes in the next loop.
  void ExpectOwnValues() {
    everything.ForEach([](Entity entity) { ForEachType([&]<class T>(T) { ExpectOwn<T>(entity); }); });
  }
  template <class T>
  static void ExpectOwn(Entity entity) {
    // Since a value tells its slot, a row that was swapped, left behind or copied to the wrong
    // entity shows up as a mismatch.
    if (entity.HasComponent<T>()) {
      EXPECT_EQ(entity.GetComponent<T>().value, OwnValue(entity)) << entity.ToString();
    }
  }
  template <class Use>
  static void ForEachType(const Use& use) {
    use(A());
    use(B());
    use(C());
    // Made from a value, so it does not count as a default of Fussy. The temporaries initialise
    // the parameter directly, so CopyThrows is not copied either.
    use(Fussy(0));
    use(CopyThrows());
  }
  // Gives, for example, "1:B" if entity 1 has its B disabled. Sorted, so that a case can state its
  // list without knowing the order of visits.
  std::vector<std::string> Aside() {
    std::vector<std::string> aside;
    everything.ForEach([&](Entity entity) {
      ForEachType([&]<class T>(T) {
        if (!entity.HasDisabledComponent<T>()) return;
        aside.push_back(std::to_string(entity.id.idx) + ':' +
                        ComponentIdManager::GetComponentName(ComponentId<T>::Get()));
      });
    });
    std::ranges::sort(aside);
    return aside;
  }

 public:
  static int OwnValue(Entity entity) { return 10 + entity.id.idx; }
  Entity At(int idx) { return {world, idx, 0}; }
  /// A new entity with A.
  Entity SpawnOwn() {
    const Entity entity = world.NewEntity();
    entity.AddComponent(With<A>(OwnValue(entity)));
    return entity;
  }
};

TEST_P(Faults, FailWithTheirMessageAndLeaveASoundWorld) {
  const Fault& param = GetParam();
  // A case without an error must not throw, so it cannot go through ThrowsMessage, which demands
  // an exception.
  if (param.error.empty()) {
    param.fault(*this);
  } else {
    EXPECT_THAT([&] { param.fault(*this); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(param.error)));
  }
  // Switches the failures off before the checks, as the changes below make defaults and copies of
  // their own.
  Fussy::failAt = 0;
  CopyThrows::failAt = 0;
  ExpectSound(param.entitiesLeft);
  EXPECT_EQ(world.GetNumberOfEntities(), param.entitiesLeft + param.placeless);
  ExpectOwnValues();
  EXPECT_EQ(Aside(), param.aside);
  param.after(*this);

  // The next loops apply their changes, and bring back what is aside with its own values.
  everything.ForEach([](Entity entity) {
    entity.AddComponent(With<C>(OwnValue(entity)));
    entity.AddTag<Blue>();
  });
  // Counted afresh, since `after` may have spawned entities beyond those in entitiesLeft.
  int visited = 0, changed = 0;
  everything.ForEach([&](Entity entity) {
    ++visited;
    // Adds one if both the component and the tag have arrived, so a change lost from the queue
    // makes the two counts differ.
    changed += entity.HasComponent<C>() && entity.HasTag<Blue>();
  });
  EXPECT_EQ(changed, visited);
  EXPECT_EQ(visited + param.placeless, world.GetNumberOfEntities());
  ExpectSound(visited);
  // Asks for each type on each entity. Where nothing is set aside, the request must change
  // nothing.
  everything.ForEach([](Entity entity) { ForEachType([&]<class T>(T) { entity.EnableComponent<T>(); }); });
  EXPECT_THAT(Aside(), testing::IsEmpty());
  ExpectSound(visited);
  ExpectOwnValues();
}

/// A world on the heap whose hook of A ends it, with an entity {A, B}.
struct Doomed {
  explicit Doomed(bool inReset) {
    if (inReset) {
      // Captures `this`, so a Doomed must stay where it was made. unique_ptr::reset empties the
      // pointer before it deletes the world, so a further run of the hook during that deletion
      // would find nothing to end.
      world->SetCustomReset<A>([this](A&) { world.reset(); });
    } else {
      world->SetCustomAssign<A>([this](A&, const A&) { world.reset(); });
    }
    Wiring{*world}(withB);
    // Starts with B alone. The cases add A, which already runs the hook if that is the assign
    // hook.
    entity = world->NewEntity();
    entity.AddComponent(With<B>(1));
  }

  std::unique_ptr<World> world = std::make_unique<World>(64);
  Filter<B> withB;
  Entity entity;
};

const std::string fussy = "Fussy refused to be made";

/// Entity 1 has Fussy aside. In one loop entity 0 gains B, and then entity 1's Fussy is enabled with the `failAt`-th
/// default of Fussy failing.
void EnableFussyAfterAnAddition(Faults& test, int failAt) {
  test.At(1).AddComponent(Fussy(11));
  test.At(1).DisableComponent<Fussy>();
  test.withA.ForEach([&](Entity entity) {
    if (entity == test.At(0)) entity.AddComponent(With<B>(10));
    if (entity != test.At(1)) return;
    entity.EnableComponent<Fussy>();
    // Set last, so the count starts with the defaults made when the loop ends and its queue is
    // applied.
    Fussy::failAt = failAt;
  });
}
const std::string copyThrows = "CopyThrows refused to be copied";

/// Runs `change` on each entity with A from inside a loop over them, and once the loop has ended rethrows the first
/// exception that a change threw.
template <class Change>
void InLoop(Faults& test, const Change& change) {
  std::exception_ptr failure;
  test.withA.ForEach([&](Entity entity) {
    try {
      change(entity);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
}
const std::string endedInReset = "a world ended inside the reset hook of its A";

INSTANTIATE_TEST_SUITE_P(
    Cases, Faults,
    testing::Values(
        Fault{"AnAdditionWhoseMoveFailsLeavesSetsAndArchetype",
              [](Faults& test) {
                Fussy::failAt = 3;  // Partway through the first page of {A, Fussy}.
                test.At(0).AddComponent(Fussy(10));
              },
              fussy, 3,
              [](Faults& test) {
                const Entity first = test.At(0);
                EXPECT_FALSE(first.HasComponent<Fussy>());
                // Must lead to {A, B}, the archetype of entity 1. A trace of the failed addition
                // would bring Fussy along.
                first.AddComponent(With<B>(10));
                EXPECT_FALSE(first.HasComponent<Fussy>());
                EXPECT_EQ(first.GetArchetype(), test.At(1).GetArchetype());
              }},
        Fault{"AMoveWhoseDefaultValueFailsMovesNoRow",
              [](Faults& test) {
                test.At(0).AddComponent(Fussy(10));  // {A, Fussy} has its first page.
                test.At(1).RemoveComponent<B>();
                // With the page already made, the first default from here on is that of entity 1's
                // own row.
                Fussy::failAt = 1;
                test.At(1).AddComponent(Fussy(11));
              },
              fussy, 3,
              [](Faults& test) {
                EXPECT_TRUE(test.At(0).HasComponent<Fussy>());
                EXPECT_FALSE(test.At(1).HasComponent<Fussy>() || test.At(1).HasComponent<B>());
                EXPECT_TRUE(test.At(1).HasComponent<A>());
              }},
        Fault{"AQueuedMoveThatFailsLeavesTheEntitiesNotYetMoved",
              [](Faults& test) {
                test.withA.ForEach([&](Entity entity) {
                  entity.AddComponent(Fussy(Faults::OwnValue(entity)));
                  // Entity 0 moves with the first page of {A, Fussy} and its default; entity 1 fails in
                  // that of {A, B, Fussy}.
                  if (entity == test.At(2)) Fussy::failAt = 64 + 1 + 1;
                });
              },
              fussy, 3,
              [](Faults& test) {
                EXPECT_TRUE(test.At(0).HasComponent<Fussy>());
                EXPECT_FALSE(test.At(1).HasComponent<Fussy>() || test.At(2).HasComponent<Fussy>());
              }},
        Fault{"EndingAWorldInsideTheResetHookOfARemoval",
              [](Faults&) {
                Doomed doomed(true);
                // Adding A runs no reset hook. It gives the removal something to run the hook on.
                doomed.entity.AddComponent(With<A>(1));
                doomed.entity.RemoveComponent<A>();
              },
              endedInReset, 3},
        Fault{"EndingAWorldInsideTheResetHookOfADestruction",
              [](Faults&) {
                Doomed doomed(true);
                doomed.entity.AddComponent(With<A>(1));
                doomed.entity.Destroy();
              },
              endedInReset, 3},
        Fault{"EndingAWorldInsideAnAssignHook", [](Faults&) { Doomed(false).entity.AddComponent(With<A>(1)); },
              "a world ended inside the assign hook of its A", 3},
        Fault{"EndingAWorldInsideAHookAsItsQueuesApply",
              [](Faults&) {
                Doomed doomed(true);
                doomed.entity.AddComponent(With<A>(1));
                // The removal is queued, and the hook ends the world while the loop's end applies
                // it.
                doomed.withB.ForEach([](Entity entity) { entity.RemoveComponent<A>(); });
              },
              endedInReset, 3},
        Fault{"DestroyingAFreedSlotsComplement",
              [](Faults& test) {
                // The free slot holds ~0, which is -1. An id with generation -1 therefore equals
                // what the table stores and must still be refused.
                test.world.NewEntity().Destroy();  // Slot 3, which now holds -1.
                EXPECT_FALSE(test.world.IsEntityAlive({3, -1}));
                test.world.DestroyEntity({3, -1});
              },
              "entity 3,-1 was never handed out", 3,
              [](Faults& test) {
                // Slot 3 comes back once, with generation 1, and the next entity gets a new slot.
                // Had the refused call freed slot 3 a second time, the two ids would differ from
                // these.
                EXPECT_EQ(test.SpawnOwn().id, (EntityId{3, 1}));
                EXPECT_EQ(test.SpawnOwn().id, (EntityId{4, 0}));
              }},
        Fault{"ChangingAFreedSlotsComplement",
              [](Faults& test) {
                test.At(2).Destroy();
                test.world.AddComponent({2, -1}, With<A>(12));
              },
              "entity 2,-1 was never handed out", 2},
        Fault{"AnIdPastTheTable",
              [](Faults& test) {
                // Questions about slots outside the table are answered with false or null. The
                // change after the loop is what must throw, with 1 << 20 shown as 1048576.
                for (const int idx : {-1, 3, 64, 1 << 20}) {
                  EXPECT_FALSE(test.world.IsEntityAlive({idx, 0}) || test.world.HasComponent<A>({idx, 0}));
                  EXPECT_EQ(test.world.GetArchetype({idx, 0}), nullptr);
                }
                test.world.AddComponent({1 << 20, 0}, With<A>(1));
              },
              "entity 1048576,0 was never handed out", 3},
        Fault{"DestroyingANegativeId",
              [](Faults& test) {
                test.world.DestroyEntity({-1, 0});
              },
              "entity -1,0 was never handed out", 3},
        Fault{"ReadingPastTheTable",
              [](Faults& test) {
                // Reads report a dead entity, whereas changes report an id that was never handed
                // out.
                test.world.GetComponent<A>({1 << 20, 0});
              },
              "Entity 1048576,0 is dead", 3},
        Fault{"ChangingAGenerationNewerThanItsSlots",
              [](Faults& test) {
                EXPECT_FALSE(test.world.IsEntityAlive({1, 1}));
                EXPECT_THROW(test.world.DestroyEntity({1, 1}), std::out_of_range);
                test.At(2).Destroy();  // A free slot holds the complement of the generation it had.
                // Slot 2 had generation 0, so {2, 1} is the id it would give out next. Until it
                // does, that id must be refused.
                EXPECT_THROW(test.world.AddComponent({2, 1}, With<A>(12)), std::out_of_range);
                test.world.RemoveComponent<A>({1, 7});
              },
              "entity 1,7 was never handed out", 2},
        // A queued round that fails moves the entities before the one that failed and keeps the others
        // as they were, also what is set aside for them.
        Fault{"ARoundThatFailsKeepsWhatAnEnablingWouldTake",
              [](Faults& test) {
                test.At(1).DisableComponent<B>();
                InLoop(test, [&](Entity entity) {
                  if (entity == test.At(0)) entity.AddComponent(Fussy(10));
                  if (entity != test.At(1)) return;
                  // The B set aside must not be used up by the request. Entity 0's move fails
                  // first, and the B is still aside afterwards, as "1:B".
                  entity.EnableComponent<B>();
                  Fussy::failAt = 1;  // The first default of {A, Fussy}, as entity 0 moves.
                });
              },
              fussy,
              3,
              [](Faults& test) { EXPECT_FALSE(test.At(0).HasComponent<Fussy>() || test.At(1).HasComponent<B>()); },
              {"1:B"}},
        Fault{"ARoundThatFailsKeepsWhatADisablingWouldSetAside",
              [](Faults& test) {
                InLoop(test, [&](Entity entity) {
                  if (entity == test.At(0)) entity.AddComponent(Fussy(10));
                  if (entity != test.At(1)) return;
                  // Entity 1 comes after the failing move, so its B must stay in the row and the
                  // list of what is aside stays empty.
                  entity.DisableComponent<B>();
                  Fussy::failAt = 1;
                });
              },
              fussy, 3, [](Faults& test) { EXPECT_TRUE(test.At(1).HasComponent<B>()); }},
        Fault{"ARoundThatFailsWhileResolvingMovesNoEntity",
              [](Faults& test) {
                EnableFussyAfterAnAddition(test, 1);  // The first page of queued values of Fussy.
              },
              fussy,
              3,
              [](Faults& test) {
                // A change made afterwards must not bring in the B from the round that failed.
                test.At(0).AddComponent(With<C>(10));
                EXPECT_FALSE(test.At(0).HasComponent<B>());
                EXPECT_FALSE(test.At(1).HasComponent<Fussy>());
              },
              {"1:Fussy"}},
        Fault{"ARoundThatFailsAtAMoveKeepsTheEntitiesNotMovedYet",
              [](Faults& test) {
                // Past the first page of queued values, the default of its row in {A, B, Fussy}.
                EnableFussyAfterAnAddition(test, PoolPages::firstPageRows + 1);
              },
              fussy,
              3,
              [](Faults& test) {
                EXPECT_TRUE(test.At(0).HasComponent<B>());
                EXPECT_FALSE(test.At(1).HasComponent<Fussy>());
              },
              {"1:Fussy"}},
        Fault{"AQueuedDisablingWhoseCopyFailsMovesNoEntity",
              [](Faults& test) {
                test.At(1).AddComponent(With<CopyThrows>(11));
                InLoop(test, [&](Entity entity) {
                  if (entity == test.At(0)) entity.RemoveComponent<A>();
                  if (entity != test.At(1)) return;  // Visited last, in {A, B, CopyThrows}.
                  entity.DisableComponent<CopyThrows>();
                  // Set after the request, so the copy that fails is the one made when the queue
                  // is worked off, before entity 0 has moved.
                  CopyThrows::failAt = 1;
                });
              },
              copyThrows, 3,
              [](Faults& test) {
                EXPECT_TRUE(test.At(1).HasComponent<CopyThrows>());
                // The failed round dropped this removal. Asked for again outside a loop, it must
                // go through at once.
                test.At(0).RemoveComponent<A>();
                EXPECT_FALSE(test.At(0).HasComponent<A>());
              }},
        Fault{"AnAdditionWhoseValueCannotBeQueuedIsNotQueued",
              [](Faults& test) {
                InLoop(test, [&](Entity entity) {
                  if (entity == test.At(0)) {
                    Fussy::failAt = 1;  // The first page of queued values of Fussy.
                    // Throws from the call itself, in the middle of the loop. InLoop keeps the
                    // exception, so entity 1 can still queue its own Fussy and receive it.
                    entity.AddComponent(Fussy(10));
                  }
                  if (entity == test.At(1)) entity.AddComponent(Fussy(11));
                });
              },
              fussy, 3,
              [](Faults& test) {
                EXPECT_FALSE(test.At(0).HasComponent<Fussy>());
                EXPECT_TRUE(test.At(1).HasComponent<Fussy>());
              }},
        Fault{"AQueuedBoxedAdditionWhoseCopyFailsQueuesNothing",
              [](Faults& test) {
                // The 99 is not entity 1's own value of 11, so if A were queued without the
                // component that failed, the check of values would notice.
                const std::array values{std::any(With<A>(99)), std::any(With<CopyThrows>(11))};
                InLoop(test, [&](Entity entity) {
                  if (entity != test.At(1)) return;
                  CopyThrows::failAt = 1;
                  entity.AddTagAndComponents(values, std::array{Type(typeid(Red))});
                });
              },
              copyThrows, 3,
              [](Faults& test) { EXPECT_FALSE(test.At(1).HasComponent<CopyThrows>() || test.At(1).HasTag<Red>()); }},
        // Changes at once that fail.
        Fault{"AnEnablingThatFailsKeepsTheValueAside",
              [](Faults& test) {
                test.At(0).DisableComponent<A>();
                test.At(0).AddComponent(Fussy(10));
                Fussy::failAt = 1;
                // Brings A back by a move to {A, Fussy}, where a default of Fussy fails. The value
                // must then still be aside, as "0:A".
                test.At(0).EnableComponent<A>();
              },
              fussy,
              3,
              [](Faults& test) {
                EXPECT_FALSE(test.At(0).HasComponent<A>());
                EXPECT_TRUE(test.At(0).HasComponent<Fussy>());
              },
              {"0:A"}},
        Fault{"ADisablingThatFailsSetsNothingAside",
              [](Faults& test) {
                test.At(0).AddComponent(Fussy(10));
                Fussy::failAt = 1;
                // The move to {Fussy} needs a default of Fussy, and that fails. A must remain in
                // its row, with no second copy set aside.
                test.At(0).DisableComponent<A>();
              },
              fussy, 3, [](Faults& test) { EXPECT_TRUE(test.At(0).HasComponent<A>()); }},
        Fault{"ADisablingWhoseCopyFailsSetsNothingAside",
              [](Faults& test) {
                test.At(0).AddComponent(With<CopyThrows>(10));
                CopyThrows::failAt = 1;
                test.At(0).DisableComponent<CopyThrows>();
              },
              copyThrows, 3,
              [](Faults& test) {
                // Nothing was set aside, so this must leave the component as it is.
                test.At(0).EnableComponent<CopyThrows>();
                EXPECT_TRUE(test.At(0).HasComponent<CopyThrows>());
              }},
        Fault{"ABoxedAdditionWhoseCopyFailsAddsNothing",
              [](Faults& test) {
                const std::array values{std::any(With<A>(99)), std::any(With<CopyThrows>(10))};
                CopyThrows::failAt = 1;
                test.At(0).AddComponents(values);
              },
              copyThrows, 3, [](Faults& test) { EXPECT_FALSE(test.At(0).HasComponent<CopyThrows>()); }},
        Fault{"APageThatCannotBeMadeLeavesThePoolsInStep",
              [](Faults& test) {
                // Entities 1 and 2 are already in {A, B}, so 62 more make 64 rows and the next one
                // needs a new page.
                for (int n = 0; n < 62; ++n) {  // {A, B} fills its first page.
                  const Entity entity = test.SpawnOwn();
                  entity.AddComponent(With<B>(Faults::OwnValue(entity)));
                }
                const Entity moving = test.SpawnOwn();
                const test::AlignedAllocationsFail shortOfMemory(2);  // The page of the second pool.
                EXPECT_THROW(moving.AddComponent(With<B>(Faults::OwnValue(moving))), std::bad_alloc);
                // The retry must fail in the same way, and its exception is the one that the case
                // reports. The guard ends with this scope, so memory is available again for the
                // checks.
                moving.AddComponent(With<B>(Faults::OwnValue(moving)));
              },
              "bad_alloc", 66,
              [](Faults& test) {
                // Slot 65 follows the first 3 entities and the 62 added ones, which also gives the
                // 66 entities left.
                const Entity moving = test.At(65);
                EXPECT_FALSE(moving.HasComponent<B>());
                moving.AddComponent(With<B>(Faults::OwnValue(moving)));
                // A second row after the recovered one. If one pool had kept a page more than the
                // other, the values of these two would not match their slots.
                const Entity newcomer = test.SpawnOwn();
                newcomer.AddComponent(With<B>(Faults::OwnValue(newcomer)));
                EXPECT_EQ(newcomer.GetArchetype(), moving.GetArchetype());
              }},
        Fault{"ARemovalOfWhatANewEntityLacksLeavesItInNoArchetype",
              [](Faults& test) {
                // Removing what is absent and adding empty lists must not put the entity into an
                // archetype. It is alive in slot 3 but counts as placeless.
                const Entity nothing = test.world.NewEntity();
                nothing.RemoveComponents(std::array{Type(typeid(A))});
                nothing.RemoveTags(std::array{Type(typeid(Red))});
                nothing.AddComponents({});
                nothing.AddTags({});
              },
              "",
              3,
              [](Faults& test) { EXPECT_EQ(test.At(3).GetArchetype(), nullptr); },
              {},
              1}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
}  // namespace Pelko::Ecs
