/*
 * Drives queries over entities and pairs of entities in a small world, and checks what is visited,
 * in which order, and when changes made inside callbacks take effect. Tests built on the fixture
 * spawn entities, iterate with its two shared filters or with ones wired on the spot, and then
 * compare values, hook calls or counts. Much of it rests on one rule: a change to an entity whose
 * archetype is being iterated waits until the outermost iteration ends. The last test needs no
 * world and inspects the text that the code generators log.
 */
#include <utility>

#include "ecs/code_generation.h"
#include "ecs/iterator.h"
#include "ecs/world_fixture.h"
#include "support/allocations.h"
#include "support/log_capture.h"

namespace Pelko::Ecs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Filters : public WorldFixture {
 protected:
  // Keeps the order of visiting, so callers can check the order of archetypes as well as the
  // selection.
  static std::vector<int> ValuesIn(const Filter<A>& filter) {
    std::vector<int> values;
    filter.ForEach([&](A& a) { values.push_back(a.value); });
    return values;
  }

  /// Each entity has an `A` and a set of tags of its own.
  void FillArchetypes(int count) {
    for (int pattern = 0; pattern < count; ++pattern) {
      std::vector<int> tagIds;
      for (int tag = 0; tag < TagIdManager::NumberOfTags(); ++tag) {
        // Bit `tag` of the pattern decides whether the entity gets that tag: pattern 5 is binary
        // 101 and gives tags 0 and 2. Different patterns thus give different archetypes as long as
        // there are enough tags for the highest bit; 512 needs ten.
        if (pattern >> tag & 1) tagIds.push_back(tag);
      }
      world.NewEntity().AddTagAndComponents(std::array{std::any(A())}, std::array{ComponentId<A>::id}, tagIds);
    }
  }

  const Filter<A> withA = Wired(Filter<A>());
  const Filter<B> withB = Wired(Filter<B>());
};

TEST_F(Filters, SelectByComponentsAndTagsAndVisitOlderArchetypesFirst) {
  const auto picky = Wired(Filter<A>().Exclude<B>().Tag<Red>().ExcludeTag<Blue>());
  const auto contradictory = Wired(Filter<A>().Exclude<A>());
  Spawn<A>(1).AddTag<Red>();
  Spawn<A, B>(2).AddTag<Red>();
  Spawn<A>(3).AddTags(std::array<Type, 2>{typeid(Red), typeid(Blue)});
  Spawn<A>(4);
  Spawn<A>(5).AddTag<Red>();

  // Entity 4 comes first because it stays in the archetype of `A` alone, which entity 1 created
  // before its tag moved it on. Then come 1 and 5, which share `A` with Red, then 2, then 3.
  EXPECT_THAT(ValuesIn(withA), ElementsAre(4, 1, 5, 2, 3));
  EXPECT_THAT(ValuesIn(picky), ElementsAre(1, 5));
  EXPECT_EQ(picky.NumberOfEntities(), 2);
  EXPECT_TRUE(contradictory.IsEmpty());
  EXPECT_EQ(picky.ToString(), "Filter<A,>.Exclude<B,>.Tag<Red,>.Exclude<Blue,>");
  EXPECT_EQ(picky.query->ToString(), "Comp(A,) - Exclude(B,) - Tag(Red,) - Exclude(Blue,)");
}

TEST_F(Filters, QueuedChangesLandTogetherDestructionsThenMovesThenValues) {
  RecordHooks<A>();
  RecordHooks<B>();
  RecordHooks<C>();
  const Entity changed = Spawn<A, B>(1), doomed = Spawn<A>(2);
  TakeHooks();
  // This outer iteration visits `changed` alone, yet its lock keeps the queues waiting after the
  // inner iteration has ended.
  withB.ForEach([&] {
    withA.ForEach([&](Entity entity) {
      if (entity != changed) return;
      changed.AddComponent(With<C>(3));
      changed.AddComponent(With<C>(4));
      changed.RemoveComponent<B>();
      changed.RemoveComponent<A>();
      changed.AddComponent(With<A>(5));
      doomed.AddComponent(With<B>(6));
      doomed.Destroy();
      doomed.Destroy();
    });
    EXPECT_TRUE(doomed.IsAlive() && changed.HasComponent<B>() && !changed.HasComponent<C>());
    EXPECT_THAT(TakeHooks(), IsEmpty());
  });
  // `doomed` goes first, so its queued `B` of 6 is never assigned. `changed` then makes one move
  // from A, B to A, C: removing and re-adding `A` cancel out, so `A` is not reset. Values follow
  // in the order they were queued, both of `C` included.
  EXPECT_THAT(TakeHooks(), ElementsAre("reset A 2", "reset B 1", "assign C 3", "assign C 4", "assign A 5"));
  EXPECT_EQ(changed.GetComponent<C>().value, 4);
  EXPECT_EQ(world.GetNumberOfEntities(), 1);
}

TEST_F(Filters, NoWriteIsLostWhenAPoolGrowsDuringACallbackNorAfterTheIteration) {
  const Entity first = Spawn<A>(0);
  Spawn<A>(0);
  std::vector<Entity> joined;
  A* kept = nullptr;
  int visits = 0;
  withA.ForEach([&](Entity entity, A& held) {
    ++visits;
    if (entity != first) return;
    for (int i = 0; i < 300; ++i) joined.push_back(Spawn<A>(i));
    // Taken before the 300 further spawns below, and written through only after the iteration, so
    // the reference has to outlive the growth of the pool.
    kept = &joined[5].GetComponent<A>();
    held.value += 1;
    entity.GetComponent<A>().value += 10;
    held.value += 100;
    withA.ForEach([&](Entity inner, A& innerHeld) {
      // The inner iteration starts after the first 300 spawns and so reaches the last of them,
      // while the outer one still visits just the two entities it began with.
      if (inner != joined[299]) return;
      for (int i = 0; i < 300; ++i) Spawn<A>();
      innerHeld.value += 1000;
    });
  });
  kept->value += 10'000;
  EXPECT_EQ(visits, 2);
  // 1 and 100 come through the callback's reference and 10 through a fresh lookup; a write to a
  // stale row would be missing from the sum.
  EXPECT_EQ(first.GetComponent<A>().value, 111);
  for (int i = 0; i < 299; ++i) ASSERT_EQ(joined[i].GetComponent<A>().value, i + (i == 5 ? 10'000 : 0));
  EXPECT_EQ(joined[299].GetComponent<A>().value, 1299);
  EXPECT_EQ(ValuesIn(withA).size(), 602u);
}

TEST_F(Filters, ACallbackThatThrowsStillUnlocksAndItsChangesApply) {
  const Entity first = Spawn<A>(), second = Spawn<B>();
  // The destruction is still queued when the exception leaves the callback, so the entity dies
  // only if unwinding releases the lock and applies the queue.
  const auto destroyAndFail = [](Entity entity, auto&&...) {
    entity.Destroy();
    throw std::runtime_error("failed");
  };
  EXPECT_THROW(withA.ForEach([&](Entity entity) { destroyAndFail(entity); }), std::runtime_error);
  EXPECT_FALSE(first.IsAlive());
  // With a single `B`, the filter paired with itself yields that entity as both halves of one
  // pair.
  EXPECT_THROW(Iterator::Iterate(withB, withB, [&](Entity entity, B&, Entity, B&) { destroyAndFail(entity); }),
               std::runtime_error);
  EXPECT_FALSE(second.IsAlive());

  Spawn<A>();
  // A lock left behind by either exception would make these destructions wait, and the filter
  // would not be empty.
  withA.DestroyAll();
  EXPECT_TRUE(withA.IsEmpty());
}

TEST_F(Filters, BulkChangesReachEveryEntityAndAnUnlockedWalkDefersNothing) {
  const auto red = Wired(Filter<>().Tag<Red>());
  Spawn<A>();
  Spawn<A, C>();
  withA.AddComponentAll(With<B>(2));
  withA.AddTagAll<Red>();
  EXPECT_EQ(red.NumberOfEntities(), 2);
  red.RemoveComponentAll<A>();
  // Removes the very tag that `red` selects by, so the filter empties itself; both entities live
  // on with a `B` of 2, hence the sum of 4 below.
  red.RemoveTagAll<Red>();
  EXPECT_TRUE(withA.IsEmpty() && red.IsEmpty());

  int sum = 0;
  withB.ForEachWithoutLock([&](Entity entity) {
    EXPECT_FALSE(entity.GetArchetype()->IsLocked());
    sum += entity.GetComponent<B>().value;
  });
  EXPECT_EQ(sum, 4);
}

TEST_F(Filters, TooManyArchetypesCostOneLogLineAndNothingElse) {
  FillArchetypes(513);
  Spawn<B>();
  test::LogCapture log;
  EXPECT_EQ(ValuesIn(withA).size(), 513u);
  int pairs = 0;
  Iterator::Iterate(withA, withB, [&](A&, B&) { ++pairs; });
  EXPECT_EQ(pairs, 513);
  // `withA` is walked twice above, by itself and as half of the pairs, but the message appears
  // once.
  EXPECT_THAT(log.infos, ElementsAre("[Zarnok] Don't you think you have too many archetypes: "
                                     "Comp(A,) - Exclude() - Tag() - Exclude() : 513"));
}

TEST_F(Filters, PairsRunWithTheFirstFilterOutermostAndNest) {
  Spawn<A>(1);
  Spawn<A, B>(2);
  Spawn<B>(3);
  std::vector<std::pair<int, int>> pairs;
  int innerPairs = 0;
  Iterator::Iterate(withA, withB, [&](Entity, A& a, Entity second, B& b) {
    pairs.emplace_back(a.value, b.value);
    // Each `B` is destroyed twice, once per outer entity, and stays visible until the end. All
    // four callbacks therefore see 2 × 2 inner pairs, 16 in total.
    second.Destroy();
    Iterator::Iterate(withB, withA, [&](B&, A&) { ++innerPairs; });
  });
  EXPECT_THAT(pairs, ElementsAre(Pair(1, 2), Pair(1, 3), Pair(2, 2), Pair(2, 3)));
  EXPECT_EQ(innerPairs, 16);
  EXPECT_THAT(ValuesIn(withA), ElementsAre(1));
}

TEST_F(Filters, OnceWarmNeitherIterationNorChurnAllocates) {
  // Ends with no entity left, so the second round repeats the first one's load: 200 entities, 200
  // more spawned while iterating, then 400 × 200 pairs. The first round may allocate; the second
  // must manage with the storage that is already there.
  const auto round = [&] {
    for (int i = 0; i < 200; ++i) Spawn<A>(i).AddTag<Red>();
    withA.ForEach([&](Entity entity, A& a) {
      entity.AddComponent(With<B>(a.value));
      entity.RemoveTag<Red>();
      Spawn<A>().AddTag<Red>();
    });
    Iterator::Iterate(withA, withB, [](A& a, B& b) { a.value = b.value; });
    withA.DestroyAll();
  };
  round();
  EXPECT_EQ(test::CountAllocations(round), 0u);
}

TEST(CodeGeneration, EachGeneratorLogsOneTextInOrder) {
  test::LogCapture log;
  FilterCodeGeneration::GenerateFilterCode();
  IteratorCodeGeneration::GenerateIteratorDelegates();
  IteratorCodeGeneration::GenerateIteratorFunctions();
  // Stops the test here when a text is absent, since the indexing below relies on all three.
  ASSERT_EQ(log.infos.size(), 3u);

  const auto expectInOrder = [](std::string_view text, std::initializer_list<std::string_view> pieces) {
    std::size_t at = 0;
    for (const std::string_view piece : pieces) {
      // The search resumes where the previous piece began, not after it, so the pieces must start
      // in this order but may overlap.
      at = text.find(piece, at);
      ASSERT_NE(at, text.npos) << piece;
    }
  };
  expectInOrder(log.infos[0], {"class Filter1", "ExcludeTag()", "class Filter2", "class Filter6", "Component5& comp5"});
  expectInOrder(log.infos[1], {"Iterator2 ", "Iterator12 ", "WithEntity1_1", "WithEntity1_6", "WithEntity2_1", "6_6"});
  expectInOrder(log.infos[2], {"Iterator2<", "WithEntity1_1<", "Iterator3<", "WithEntity1_2<", "WithEntity2_1<",
                               "Iterator12<", "WithEntity6_6<"});
}

}  // namespace
}  // namespace Pelko::Ecs
