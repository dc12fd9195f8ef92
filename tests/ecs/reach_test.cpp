// Hooks and iterations that reach entities other than the one at hand, and misuse that must fail cleanly.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "ecs/iterator.h"
#include "ecs/system.h"
#include "ecs/world_fixture.h"

namespace Pelko::Ecs {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Visits = std::vector<std::pair<int, int>>;  ///< Slot and value of A.

class Reach : public WorldFixture {
 protected:
  void ExpectSound(int entitiesWithArchetype) { WorldFixture::ExpectSound(everything, entitiesWithArchetype); }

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
  int changed;   ///< The entity whose change runs the hook.
  bool destroy;  ///< Or else it loses B.
  void (*inHook)(Reach& test, const std::vector<Entity>& es, std::vector<std::string>& seen);
  std::vector<std::string> expectedSeen;
  Visits expectedWithA;
  Visits expectedWithAB;
};

void PrintTo(const Neighbourly& param, std::ostream* os) { *os << param.name; }

class HooksReachingNeighbours : public Reach, public testing::WithParamInterface<Neighbourly> {
 protected:
  HooksReachingNeighbours() {
    world.SetCustomReset<B>([this](B& leaving) {
      if (leaving.value == GetParam().changed) GetParam().inHook(*this, es, seen);
    });
    for (int i = 0; i < 3; ++i) {
      es.push_back(Spawn<A, B>(10 + i));
      es.back().GetComponent<B>().value = i;
    }
  }

 public:
  std::vector<Entity> es;
  std::vector<std::string> seen;
};

TEST_P(HooksReachingNeighbours, SeeTheirEntityWholeAndCompleteWhatTheyChange) {
  const Neighbourly& param = GetParam();
  const Entity changed = es[static_cast<std::size_t>(param.changed)];
  param.destroy ? changed.Destroy() : changed.RemoveComponent<B>();

  EXPECT_EQ(seen, param.expectedSeen);
  const Visits visits = VisitsOf(withA);
  EXPECT_EQ(visits, param.expectedWithA);
  for (const auto& [idx, value] : visits) EXPECT_EQ(Entity(world, idx, 0).GetComponent<A>().value, value);
  Visits withBoth;
  withAB.ForEach([&](Entity entity, A& a, B&) { withBoth.emplace_back(entity.id.idx, a.value); });
  std::ranges::sort(withBoth);
  EXPECT_EQ(withBoth, param.expectedWithAB);
  ExpectSound(world.GetNumberOfEntities());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HooksReachingNeighbours,
    testing::Values(Neighbourly{"ReadsItsOwnEntity",
                                0,
                                true,
                                [](Reach&, const std::vector<Entity>& es, std::vector<std::string>& seen) {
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
                                  test.world.NewEntity().AddComponent(With<A>(3));
                                },
                                {},
                                {{0, 10}, {1, 11}, {2, 12}, {3, 3}},
                                {{0, 10}, {2, 12}}},
                    Neighbourly{"IteratesAndWrites",
                                0,
                                true,
                                [](Reach& test, const std::vector<Entity>& es, std::vector<std::string>& seen) {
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
                                  es[1].AddComponent(With<C>(5));
                                  es[2].RemoveComponent<B>();
                                  seen.push_back(es[1].HasComponent<C>() ? "at once" : "later");
                                },
                                {"later"},
                                {{1, 11}, {2, 12}},
                                {{1, 11}}}),
    [](const testing::TestParamInfo<Neighbourly>& info) { return info.param.name; });

TEST_F(Reach, AHookMayChangeANeighbourAndStillMayNotChangeItsOwnEntity) {
  Entity neighbour, own;
  world.SetCustomReset<A>([&](A&) { neighbour.RemoveComponent<B>(); });  // Runs the neighbour's hook of B.
  world.SetCustomReset<B>([&](B& leaving) {
    if (leaving.value == 1) own.AddTag<Red>();
  });
  neighbour = Spawn<B>(7);
  own = Spawn<A, B>(1);
  EXPECT_THAT([&] { own.Destroy(); }, testing::ThrowsMessage<std::logic_error>(
                                          testing::HasSubstr("was changed from inside the reset hook of its B")));
  EXPECT_FALSE(own.IsAlive() || neighbour.HasComponent<B>());
}

TEST_F(Reach, WhatHooksQueueWhileTheQueuesApplyIsApplied) {
  // B's reset hook destroys the children, those whose A holds its value.
  world.SetCustomReset<B>([&](B& leaving) {
    withA.ForEach([&](Entity child, A& a) {
      if (a.value == leaving.value) child.Destroy();
    });
  });
  // C's assign hook gives the entities whose A holds its value B and Red.
  world.SetCustomAssign<C>([&](C& row, const C& given) {
    row = given;
    withA.ForEach([&](Entity entity, A& a) {
      if (a.value != given.value) return;
      entity.AddComponent(With<B>(9));
      entity.AddTag<Red>();
    });
  });
  const Entity parent = Spawn<B>(1);
  Spawn<A>(1), Spawn<A>(1), Spawn<A>(2);
  const Entity tagged = Spawn<A>(3);

  withB.ForEach([&](Entity entity) { entity.RemoveComponent<B>(); });
  EXPECT_EQ(VisitsOf(withA), (Visits{{3, 2}, {4, 3}}));
  withA.ForEach([&](Entity entity, A& a) {
    if (a.value == 2) entity.AddComponent(With<C>(3));
  });
  EXPECT_TRUE(tagged.HasComponent<B>() && tagged.HasTag<Red>());
  EXPECT_FALSE(parent.HasComponent<B>());
  ExpectSound(3);
}

TEST_F(Reach, AnEndlessChainOfHooksStopsWithAnError) {
  int calls = 0;
  world.SetCustomReset<B>([&](B&) {
    const Entity next = Spawn<B>();
    next.RemoveComponent<B>();  // Waits, since its archetype is the one at work.
    if (++calls == 1) throw std::runtime_error("superseded");
  });
  const Entity first = Spawn<B>();
  EXPECT_THAT([&] { first.RemoveComponent<B>(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("went on queueing changes for 1000")));
  EXPECT_EQ(calls, 1001);
  world.SetCustomReset<B>({});
  EXPECT_NO_THROW(Spawn<A>().Destroy());  // The hook's failure went with its change.
  ExpectSound(1002);
}

TEST_F(Reach, ChangesToOneEntityLandInTheirOrderAcrossNestedLoops) {
  const Entity e = Spawn<A>(1);
  const Entity named = Spawn<A>(1);
  Spawn<B>();
  withB.ForEach([&] {
    withA.ForEach([&] {
      e.RemoveComponent<A>();
      named.SetName("first");
    });
    e.AddComponent(With<A>(2));  // Its archetype is no longer iterated, but its removal still waits.
    named.SetName("second");
    EXPECT_FALSE(named.HasComponent<PelkoEcsEngineIntegration::DebugNameComp>());
  });
  EXPECT_EQ(e.GetComponent<A>().value, 2);
  EXPECT_EQ(named.GetName(), "second");
}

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

  withA.ForEach([&] {
    otherWithA.ForEach([&](Entity entity, A& a) {
      if (a.value == 0) entity.Destroy();
    });
    EXPECT_FALSE(there[0].IsAlive());
    Iterator::Iterate(otherWithA, otherWithA, [&](Entity, A&, Entity entity, A&) { entity.Destroy(); });
    EXPECT_FALSE(there[1].IsAlive());
    here.Destroy();
    EXPECT_TRUE(here.IsAlive());
  });
  EXPECT_FALSE(here.IsAlive());
}

TEST_F(Reach, ADeadEntitysQueuedChangesAreDropped) {
  Entity doomed;
  world.SetCustomReset<B>([&](B&) { doomed.Destroy(); });
  doomed = Spawn<A, C>(1);  // In an archetype that the killer's move leaves alone.
  const Entity killer = Spawn<A, B>(2);
  withA.ForEach([&] {
    killer.RemoveComponent<B>();  // Its move comes first, and its hook destroys the doomed one.
    doomed.AddTag<Red>();
  });
  EXPECT_FALSE(doomed.IsAlive());
  ExpectSound(1);
  EXPECT_EQ(world.NewEntity().GetArchetype(), nullptr);
}

TEST_F(Reach, InsideAHookWhileQueuesApplyHasAndGetAgree) {
  std::vector<std::string> seen;
  Entity other;
  const auto look = [&] {
    seen.push_back(other.HasComponent<C>() ? std::to_string(other.GetComponent<C>().value) : "none");
  };
  world.SetCustomReset<B>([&](B&) { look(); });
  world.SetCustomAssign<A>([&](A& row, const A& given) {
    row = given;
    if (given.value == 5) look();
  });
  other = Spawn<A>(1);
  const Entity hooked = Spawn<A, B>(2);
  withA.ForEach([&](Entity entity) {
    if (entity != hooked) return;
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
      e.DisableComponent<A>();
      a.value = 2;
    } else if (entity == f) {
      f.DisableComponent<A>();
      f.EnableComponent<A>();
      a.value = 3;
    } else {
      g.AddComponent(With<A>(4));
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
}

/// Runs what it is given in its Update.
struct Busy final : System {
  void Update() override { onUpdate(); }
  std::function<void()> onUpdate;
};
template <int number>
struct Idle final : System {};

/// A misuse of the core, the error that it gives, and how many entities with archetypes are left.
struct Misuse {
  std::string name;
  void (*misuse)(Reach& test, SystemManager& manager);
  std::string error;
  int entitiesLeft;
};

void PrintTo(const Misuse& param, std::ostream* os) { *os << param.name; }

class Misuses : public Reach, public testing::WithParamInterface<Misuse> {
 protected:
  Misuses() { Spawn<A>(1); }
  SystemManager manager{world};
};

TEST_P(Misuses, FailWithAMessageAndLeaveASoundWorld) {
  EXPECT_THAT([&] { GetParam().misuse(*this, manager); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr(GetParam().error)));
  ExpectSound(GetParam().entitiesLeft);
  EXPECT_EQ(world.GetNumberOfEntities(), GetParam().entitiesLeft);
  const Entity next = Spawn<A, B>(2);
  EXPECT_EQ(next.id, (EntityId{GetParam().entitiesLeft, 0}));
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
                 manager.AddSystem(std::make_unique<Idle<1>>(), std::span<const int>());
                 // The state's list, which the phase walks, would grow and move.
                 busy.onUpdate = [&] { manager.AddSystem(std::make_unique<Idle<2>>(), std::span<const int>()); };
                 manager.Update();
               },
               "a system was added while the systems' phases ran", 1},
        Misuse{"EndingAWorldInItsOwnLoop",
               [](Reach&, SystemManager&) {
                 std::optional<World> doomed(std::in_place, 64);
                 Filter<A> filter;
                 Wiring{*doomed}(filter);
                 for (int i = 0; i < 3; ++i) doomed->NewEntity().AddComponent(With<A>(i));
                 filter.ForEach([&](A& a) {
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
struct Fault {
  std::string name;
  void (*fault)(Faults& test);
  std::string error;
  int entitiesLeft;
  void (*after)(Faults& test) = [](Faults&) {};  ///< Checks what the case leaves besides a sound world.
};

void PrintTo(const Fault& param, std::ostream* os) { *os << param.name; }

class Faults : public Reach, public testing::WithParamInterface<Fault> {
 protected:
  Faults() {
    for (int i = 0; i < 3; ++i) i == 0 ? Spawn<A>(10) : Spawn<A, B>(10 + i);
  }
  ~Faults() override { Fussy::failAt = 0; }

  /// Every entity reads its own values; each changes in the next loop.
  void ExpectOwnValues() {
    everything.ForEach([](Entity entity) {
      ExpectOwn<A>(entity);
      ExpectOwn<B>(entity);
      ExpectOwn<C>(entity);
      ExpectOwn<Fussy>(entity);
    });
  }
  template <class T>
  static void ExpectOwn(Entity entity) {
    if (entity.HasComponent<T>()) {
      EXPECT_EQ(entity.GetComponent<T>().value, OwnValue(entity)) << entity.ToString();
    }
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
  EXPECT_THAT([&] { param.fault(*this); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(param.error)));
  Fussy::failAt = 0;
  ExpectSound(param.entitiesLeft);
  EXPECT_EQ(world.GetNumberOfEntities(), param.entitiesLeft);
  ExpectOwnValues();
  param.after(*this);

  everything.ForEach([](Entity entity) {
    entity.AddComponent(With<C>(OwnValue(entity)));
    entity.AddTag<Blue>();
  });
  int changed = 0;
  everything.ForEach([&](Entity entity) { changed += entity.HasComponent<C>() && entity.HasTag<Blue>(); });
  EXPECT_EQ(changed, world.GetNumberOfEntities());
  ExpectSound(world.GetNumberOfEntities());
  ExpectOwnValues();
}

/// A world on the heap whose hook of A ends it, with an entity {A, B}.
struct Doomed {
  explicit Doomed(bool inReset) {
    if (inReset) {
      world->SetCustomReset<A>([this](A&) { world.reset(); });
    } else {
      world->SetCustomAssign<A>([this](A&, const A&) { world.reset(); });
    }
    Wiring{*world}(withB);
    entity = world->NewEntity();
    entity.AddComponent(With<B>(1));
  }

  std::unique_ptr<World> world = std::make_unique<World>(64);
  Filter<B> withB;
  Entity entity;
};

const std::string fussy = "Fussy refused to be made";
const std::string endedInReset = "a world ended inside the reset hook of its A";

INSTANTIATE_TEST_SUITE_P(
    Cases, Faults,
    testing::Values(Fault{"AnAdditionWhoseMoveFailsLeavesSetsAndArchetype",
                          [](Faults& test) {
                            Fussy::failAt = 3;  // Partway through the first page of {A, Fussy}.
                            test.At(0).AddComponent(Fussy(10));
                          },
                          fussy, 3,
                          [](Faults& test) {
                            const Entity first = test.At(0);
                            EXPECT_FALSE(first.HasComponent<Fussy>());
                            first.AddComponent(With<B>(10));
                            EXPECT_FALSE(first.HasComponent<Fussy>());
                            EXPECT_EQ(first.GetArchetype(), test.At(1).GetArchetype());
                          }},
                    Fault{"AMoveWhoseDefaultValueFailsMovesNoRow",
                          [](Faults& test) {
                            test.At(0).AddComponent(Fussy(10));  // {A, Fussy} has its first page.
                            test.At(1).RemoveComponent<B>();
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
                    Fault{"EndingAWorldInsideAnAssignHook",
                          [](Faults&) { Doomed(false).entity.AddComponent(With<A>(1)); },
                          "a world ended inside the assign hook of its A", 3},
                    Fault{"EndingAWorldInsideAHookAsItsQueuesApply",
                          [](Faults&) {
                            Doomed doomed(true);
                            doomed.entity.AddComponent(With<A>(1));
                            doomed.withB.ForEach([](Entity entity) { entity.RemoveComponent<A>(); });
                          },
                          endedInReset, 3},
                    Fault{"DestroyingAFreedSlotsComplement",
                          [](Faults& test) {
                            test.world.NewEntity().Destroy();  // Slot 3, which now holds -1.
                            EXPECT_FALSE(test.world.IsEntityAlive({3, -1}));
                            test.world.DestroyEntity({3, -1});
                          },
                          "entity 3,-1 was never handed out", 3,
                          [](Faults& test) {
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
                            test.world.GetComponent<A>({1 << 20, 0});
                          },
                          "Entity 1048576,0 is dead", 3}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
}  // namespace Pelko::Ecs
