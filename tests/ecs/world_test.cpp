/*
 * Tests a world from its entity slots up to its component pools: handles and generations, moves
 * between archetypes, hooks, the placing of rows in memory, and changes given as boxed values. The
 * tests mostly spawn entities through the fixture, change them, and compare the archetype, the
 * values or the recorded hook lines. Filters have to be wired before the first entity is made, and
 * hooks set before the archetypes they should reach. Changes made inside a `ForEach` are queued
 * and applied when it ends, which several tests use to compare immediate with queued changes.
 */
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include "ecs/world_fixture.h"
#include "support/allocations.h"
#include "support/log_capture.h"

namespace Pelko::Ecs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Values = std::vector<std::any>;
using Types = std::vector<Type>;

using Entities = WorldFixture;

TEST_F(Entities, TheSlotFreedLastIsReusedFirstWithTheNextGeneration) {
  std::vector<Entity> entities;
  for (int i = 0; i < 6; ++i) entities.push_back(world.NewEntity());
  entities[3].Destroy();
  entities[5].Destroy();
  // Destroying a dead entity does nothing. Were the slot freed twice, the count would be 3 and
  // slot 5 would be handed out twice.
  entities[5].Destroy();
  EXPECT_EQ(world.GetNumberOfEntities(), 4);
  EXPECT_EQ(world.NewEntity().id, (EntityId{5, 1}));
  EXPECT_EQ(world.NewEntity().id, (EntityId{3, 1}));
  EXPECT_EQ(world.NewEntity().id, (EntityId{6, 0}));
  // 3 * 397 is 1191, and flipping its lowest bit gives 1190.
  EXPECT_EQ(Entity(world, 3, 1).GetHashCode(), (3 * 397) ^ 1);
}

TEST(EntitySlots, ASlotAtTheLastGenerationIsRetiredWhenFreed) {
  SetTestTypes();
  EntityDataList slots(4, 1);
  int idx = -1;
  for (int i = 0; i < 2; ++i) slots.Add(idx);
  // Puts the slot at the end of the range, where one more step would overflow.
  slots[0].generationId = INT_MAX;
  slots.Free(0);
  slots.Free(1);
  EXPECT_EQ(slots.NumberInUse(), 0);
  // Slot 1 was freed last and comes back with generation 1. Slot 0 would be next, but it is
  // retired, so the following call opens slot 2 at generation 0.
  EXPECT_EQ(slots.Add(idx).generationId, 1);
  EXPECT_EQ(idx, 1);
  EXPECT_EQ(slots.Add(idx).generationId, 0);
  EXPECT_EQ(idx, 2);
  EXPECT_NE(slots[0].generationId, INT_MAX);  // A handle of the last generation reads dead.
  EXPECT_LT(slots[0].generationId, 0);
  EXPECT_EQ(slots.NumberInUse(), 2);
  // Neither the handle of its last entity nor one with the generation that it holds reads alive, and the second was
  // never handed out.
  EXPECT_EQ(slots.LiveSlot({0, INT_MAX}), nullptr);
  EXPECT_EQ(slots.LiveSlot({0, INT_MIN}), nullptr);
  EXPECT_TRUE(slots.CouldHaveHandedOut({0, INT_MAX}));
  EXPECT_FALSE(slots.CouldHaveHandedOut({0, INT_MIN}));
  EXPECT_NE(slots.LiveSlot({1, 1}), nullptr);
}

TEST_F(Entities, ADeadHandleNeverReachesItsSlotsNewOccupant) {
  const Entity dead = Spawn<A>(1);
  dead.Destroy();
  const Entity occupant = Spawn<A>(2);
  occupant.AddTag<Red>();
  // Without the shared slot the rest would prove nothing.
  ASSERT_EQ(occupant.id.idx, dead.id.idx);

  // Questions to a dead handle answer no, reading a value throws, and the changes below are
  // silently ignored.
  EXPECT_FALSE(dead.IsAlive() || dead.HasComponent<A>() || dead.HasTag<Red>() || dead.GetArchetype());
  EXPECT_THROW(dead.GetComponent<A>(), std::logic_error);
  dead.AddComponent(With<A>(3));
  dead.AddComponents(Values{B()});
  dead.RemoveComponent<A>();
  dead.RemoveComponents(Types{typeid(A)});
  dead.DisableComponent<A>();
  dead.AddTag<Blue>();
  dead.RemoveTags(Types{typeid(Red)});
  dead.Destroy();

  EXPECT_EQ(occupant.GetComponent<A>().value, 2);
  EXPECT_EQ(occupant.GetArchetype()->ToString(), "Comp(A,) - Tag(Red,)");
}

TEST_F(Entities, HandlesAndFiltersOutliveTheirWorld) {
  std::optional<World> level(std::in_place, 64);
  Filter<A> filter;
  Wiring{*level}(filter);
  const Entity stale = level->NewEntity();
  stale.AddComponent<A>();

  // The new world takes the old one's storage, and both entities are slot 0, generation 0. Neither
  // the address nor the id can tell them apart, yet the old handle must read dead.
  level.emplace(64);  // At the same address.
  const Entity fresh = level->NewEntity();
  fresh.AddComponent<A>();
  EXPECT_FALSE(stale.IsAlive() || stale.HasComponent<A>());
  EXPECT_THROW(stale.GetComponent<A>(), std::logic_error);
  EXPECT_EQ(stale.ToString(), "Entity 0,0");
  stale.Destroy();
  EXPECT_TRUE(fresh.IsAlive());
  // The new world does hold an entity with A, but the filter belongs to the world that ended: it
  // reads as empty, and walking it throws.
  EXPECT_TRUE(filter.IsEmpty());
  EXPECT_THROW(filter.ForEach([] {}), std::logic_error);
}

TEST(WorldsShortOfMemory, AWorldWhoseMakingFailsAtAnyAllocationLeavesNothingThatHarmsTheNext) {
  SetTestTypes();
  /// A world that keeps its place among the objects, and its entities and values.
  const auto expectWorks = [](World& world) {
    Filter<A, B> withBoth;
    Wiring{world}(withBoth);
    std::vector<Entity> entities;
    for (int i = 0; i < 100; ++i) {
      entities.push_back(world.NewEntity());
      entities.back().AddComponent(With<A>(i));
      if (i % 2 == 0) entities.back().AddComponent(With<B>(i));
    }
    for (int i = 0; i < 100; i += 3) entities[static_cast<std::size_t>(i)].Destroy();
    int sum = 0;
    withBoth.ForEach([&](A& a, B& b) { sum += a.value + b.value; });
    // The even numbers below 100 add up to 2450 and the multiples of 6 to 816, which leaves 1634.
    // It counts twice because A and B both hold the number.
    EXPECT_EQ(sum, 2 * 1634);  // The even numbers below 100 that 3 does not divide.
    // The loop destroys 0, 3, up to 99, which are 34 of the 100.
    EXPECT_EQ(world.GetNumberOfEntities(), 66);
    EXPECT_EQ(platform::Ref<World>(world).Get(), &world);
  };

  int failures = 0;
  // Each round lets a later allocation fail, until the world is made without reaching the failing
  // one. The upper limit only keeps a broken run from going on for ever.
  for (int nth = 1; nth < 10'000; ++nth) {
    const test::FullTableOfObjects full;  // So that the world's place among the objects is its first allocation.
    std::optional<World> world;
    {
      // Limited to this block, so that the worlds made below can allocate again.
      const test::AllocationsFail shortOfMemory(nth);
      try {
        world.emplace(64);
      } catch (const std::bad_alloc&) {
        ++failures;
      }
    }
    // The optional stays empty when the constructor throws, so a value means that this round met
    // no failure.
    if (world) break;
    // Two, since the second grows the table of objects again.
    std::array<std::optional<World>, 2> next;
    for (std::optional<World>& each : next) each.emplace(64);
    for (std::optional<World>& each : next) expectWorks(*each);
  }
  // Guards against a loop that ends at once because no allocation was made to fail.
  EXPECT_GT(failures, 10);
}

TEST_F(Entities, MisuseThrows) {
  EXPECT_TRUE(Entity::Null.IsNull());
  // A default entity is not `Null`: it belongs to no world, but only the named constant calls
  // itself null. Both refuse to be used.
  EXPECT_FALSE(Entity::Null.IsAlive() || Entity().IsAlive() || Entity().IsNull());
  EXPECT_THROW(Entity::Null.Destroy(), std::logic_error);
  EXPECT_THROW(Entity().HasComponent<A>(), std::logic_error);
  EXPECT_THROW(world.NewEntity().GetComponent<A>(), std::logic_error);
  EXPECT_THROW(Spawn<B>().GetComponent<A>(), std::logic_error);
}

TEST_F(Entities, DescribeThemselves) {
  EXPECT_EQ(Entity::Null.ToString(), "Entity.Null");
  EXPECT_EQ(Entity().ToString(), "Entity - Undefined");
  // Takes slot 0, so that the index and the generation of the next entity differ: "1,0".
  world.NewEntity();
  const Entity entity = world.NewEntity();
  EXPECT_EQ(entity.GetName(), "NoName");
  EXPECT_EQ(entity.ToString(), "Entity 1,0");
  entity.SetName("Cable");
  EXPECT_EQ(entity.ToString(), "Cable 1,0");
  entity.Destroy();
  // The name goes with the entity, while the handle still knows its own numbers.
  EXPECT_EQ(entity.ToString(), "Entity 1,0");
}

TEST_F(Entities, ThoseThatCarryNothingAreReportedAsLeaked) {
  world.NewEntity();
  // Had a component once but carries nothing now, so it counts as leaked like the one above. A tag
  // alone is enough not to be, and a destroyed entity is not looked at.
  Spawn<A>().RemoveComponent<A>();
  world.NewEntity().AddTag<Red>();
  Spawn<A>();
  world.NewEntity().Destroy();
  test::LogCapture log;
  world.CheckLeakedEntities();
  EXPECT_THAT(log.errors, ElementsAre("Leaked Entity", "Leaked Entity"));
}

TEST_F(Entities, ADisabledComponentComesBackWithItsValueButNotToTheNextOccupant) {
  const Entity entity = Spawn<A, B>(7);
  entity.DisableComponent<A>();
  EXPECT_FALSE(entity.HasComponent<A>());
  EXPECT_TRUE(entity.HasDisabledComponent<A>());
  entity.EnableComponent<A>();
  EXPECT_EQ(entity.GetComponent<A>().value, 7);
  EXPECT_FALSE(entity.HasDisabledComponent<A>());

  entity.DisableComponent<B>();
  entity.Destroy();
  // The new entity takes the slot just freed, so a mark left behind by the disabled B would show
  // here.
  EXPECT_FALSE(world.NewEntity().HasDisabledComponent<B>());
}

using Archetypes = WorldFixture;

TEST_F(Archetypes, TheLastRowFillsAGap) {
  const Entity first = Spawn<A, C>(1), second = Spawn<A, C>(2), third = Spawn<A, C>(3);
  first.Destroy();
  const Archetype& archetype = *second.GetArchetype();
  EXPECT_EQ(archetype.ToString(), "Comp(A,C,) - Tag()");
  // The third entity's row was the last and has moved into row 0. The list of entities, the pool
  // and the entity's own record of its row must all agree on that.
  EXPECT_EQ(archetype.entities[0], third);
  EXPECT_EQ((*archetype.GetComponentPool<C>())[0].value, 3);
  EXPECT_EQ(third.GetComponent<A>().value, 3);
  EXPECT_EQ(archetype.GetComponentPool<B>(), nullptr);
}

TEST_F(Archetypes, ARemovedValueLetsGoOfWhatItHolds) {
  const Entity entity = Spawn<C>();
  entity.GetComponent<C>().ballast = "held";
  ComponentPool<C>& pool = *entity.GetArchetype()->GetComponentPool<C>();
  entity.Destroy();
  // The pool has no rows left and indexing it would throw, so the vacated row is read through its
  // page.
  EXPECT_NE(pool.Page(0)->ballast, "held");
}

TEST_F(Archetypes, HooksReachOnlyLaterArchetypesAndRunInIdOrder) {
  const Entity early = Spawn<A>(1);
  RecordHooks<A>();
  RecordHooks<B>();
  // The archetype of A alone existed before the hooks were set, so its pool has none and this
  // reset goes unrecorded.
  early.Destroy();
  EXPECT_THAT(TakeHooks(), IsEmpty());

  const Entity late = Spawn<B, A>(2);
  // Overwrites a value the entity already has. This typed form leaves no "assign A 3", though the
  // reset later sees 3; the boxed form, tested further down, does run the hook.
  late.AddComponent(With<A>(3));
  late.AddTag<Red>();
  late.Destroy();
  // B was added first and so is assigned first, but the resets on destruction follow the ids, A
  // before B. The move caused by the tag runs no hook.
  EXPECT_THAT(TakeHooks(), ElementsAre("assign B 2", "assign A 2", "reset A 3", "reset B 2"));
}

TEST_F(Archetypes, APoolRefusesValuesAndHooksOfAnotherType) {
  const std::unique_ptr<IComponentPool> pool = ComponentPoolProvider::CreatePool(typeid(A));
  // Makes row 0, which `Set` needs; the value is replaced on the next line.
  pool->AddComponent();
  pool->Set(0, With<A>(4));
  EXPECT_EQ(std::any_cast<A>(pool->Get(0)).value, 4);
  EXPECT_THROW(pool->Set(0, B()), std::bad_any_cast);
  EXPECT_THROW(pool->SetCustomReset(ComponentPool<B>::CustomReset([](B&) {})), std::bad_any_cast);
}

/// A hook that breaks the rules on the entity whose value it is given, or fails, during an immediate change or while
/// the queues are applied.
struct Misbehaviour {
  // The first two run the reset hook of A by destroying the entity, the last two the assign hook
  // of C by adding one. The queued forms do it from inside a `ForEach`.
  enum Trigger { destroy, destroyQueued, addC, addCQueued };

  std::string name;
  void (*inHook)(Entity own);  ///< Run by the reset hook of A or the assign hook of C, on the own entity's value.
  Trigger trigger;
  std::string error;
};

class MisbehavingHooks : public WorldFixture, public testing::WithParamInterface<Misbehaviour> {
 protected:
  MisbehavingHooks() {
    const auto misbehave = [this](int value) {
      // Only the value 3 sets off the misbehaviour, so the bystander with 1 and later entities
      // with 5 pass through the same hooks unharmed.
      if (value == ownValue) GetParam().inHook(own);
    };
    // Set before the first spawn, since an archetype made earlier would not get them.
    world.SetCustomReset<A>([=](A& leaving) { misbehave(leaving.value); });
    world.SetCustomAssign<C>([=](C& row, const C& given) {
      // Runs before the row is written, so a hook that throws leaves the given value unstored.
      misbehave(given.value);
      row = given;
    });
    own = Spawn<A, B>(ownValue);
    bystander = Spawn<A, B>(1);
  }

  /// The world is sound, and holds `entities`, each visited by a filter.
  void ExpectConsistent(int entities) {
    ExpectSound(everything, entities);
    EXPECT_EQ(world.GetNumberOfEntities(), entities);
  }

  static constexpr int ownValue = 3;
  // Member initialisers run before the constructor's body, so both filters are wired before the
  // first entity, as `Wired` requires.
  const Filter<> everything = Wired(Filter<>());
  const Filter<A> withA = Wired(Filter<A>());
  Entity own;  ///< Visited first, so that a failure in its hook comes before the bystander's change.
  Entity bystander;
};

TEST_P(MisbehavingHooks, FailOnceTheChangeIsCompleteAndLeaveTheWorldSound) {
  const Misbehaviour::Trigger trigger = GetParam().trigger;
  const auto change = [&] {
    switch (trigger) {
      case Misbehaviour::destroy:
        return own.Destroy();
      case Misbehaviour::addC:
        return own.AddComponent(With<C>(ownValue));
      case Misbehaviour::destroyQueued:
        // Visits both entities and so queues the same destruction twice; the second finds the
        // entity dead.
        return withA.ForEach([&] { own.Destroy(); });
      case Misbehaviour::addCQueued:
        // Each entity gets a C with the value of its A, 3 for `own` and 1 for the bystander. Only
        // the first meets the misbehaving hook.
        return withA.ForEach([&](Entity entity, A& a) { entity.AddComponent(With<C>(a.value)); });
    }
  };
  EXPECT_THAT(change, testing::ThrowsMessage<std::exception>(testing::HasSubstr(GetParam().error)));

  const bool destroyed = trigger == Misbehaviour::destroy || trigger == Misbehaviour::destroyQueued;
  EXPECT_EQ(own.IsAlive(), !destroyed);
  // The failure is reported only after the change is done: a destroyed entity is gone, and one
  // given a C keeps its place in the new archetype.
  ExpectConsistent(destroyed ? 1 : 2);
  EXPECT_EQ(bystander.GetComponent<A>().value, 1);
  EXPECT_EQ(bystander.GetComponent<B>().value, 1);
  // In the queued case the bystander's change comes after the failed one and must still be
  // applied.
  ASSERT_EQ(bystander.HasComponent<C>(), trigger == Misbehaviour::addCQueued);
  if (bystander.HasComponent<C>()) {
    EXPECT_EQ(bystander.GetComponent<C>().value, 1);
  }
  // Also shows that the forbidden change had no effect: the case that tries to remove A from
  // inside the hook leaves A in place.
  EXPECT_EQ(own.HasComponent<A>() && own.HasComponent<B>() && own.HasComponent<C>(), !destroyed);

  // New entities must still work, so no lock or queued change may be left over from the failure.
  const Entity next = Spawn<A, B, C>(5);
  EXPECT_EQ(next.GetComponent<A>().value, 5);
  EXPECT_EQ(next.GetComponent<C>().value, 5);
  ExpectConsistent(destroyed ? 2 : 3);
}

// One case puts "Entity 0,0 was " before this: `own` is the first entity of its world, so it has
// slot 0 and generation 0.
const std::string fromReset = "changed from inside the reset hook of its A";

INSTANTIATE_TEST_SUITE_P(
    Cases, MisbehavingHooks,
    testing::Values(Misbehaviour{"ResetAddsToItsEntity", [](Entity own) { own.AddComponent(With<C>(9)); },
                                 Misbehaviour::destroy, "Entity 0,0 was " + fromReset},
                    Misbehaviour{"ResetRemovesFromItsEntity", [](Entity own) { own.RemoveComponent<B>(); },
                                 Misbehaviour::destroy, fromReset},
                    Misbehaviour{"ResetDestroysItsEntity", [](Entity own) { own.Destroy(); }, Misbehaviour::destroy,
                                 fromReset},
                    Misbehaviour{"ResetTagsItsEntityWhileQueuesApply", [](Entity own) { own.AddTag<Red>(); },
                                 Misbehaviour::destroyQueued, fromReset},
                    Misbehaviour{"AssignRemovesFromItsEntity", [](Entity own) { own.RemoveComponent<A>(); },
                                 Misbehaviour::addC, "changed from inside the assign hook of its C"},
                    Misbehaviour{"AssignThrowsWhileQueuesApply", [](Entity) { throw std::runtime_error("refused"); },
                                 Misbehaviour::addCQueued, "refused"}),
    [](const testing::TestParamInfo<Misbehaviour>& info) { return info.param.name; });

TEST_F(Archetypes, APoolKeepsItsRowsInPlaceAsItGrowsAndShrinksAcrossPages) {
  ComponentPool<A> pool;
  std::vector<int> mirror;
  for (int i = 0; i < 300; ++i) {
    pool.Append(With<A>(i));
    mirror.push_back(i);
  }
  // Taken before the pool shrinks and grows. None of the gaps below is row 7, so the address must
  // go on meaning row 7 to the end.
  A* const held = &pool[7];
  // After row 0 is removed 299 rows remain, so 298 is then the last one and has to fill its own
  // gap.
  for (int gap : {0, 298, 5, 190, 64, 63}) {  // Emptying the last rows of a page and then refilling them.
    pool.SwapAndRemoveComponentMoved(gap);
    mirror[static_cast<std::size_t>(gap)] = mirror.back();
    mirror.pop_back();
  }
  while (pool.NumberOfComponents() > 60) {
    pool.SwapAndRemoveComponentMoved(pool.NumberOfComponents() - 1);
    mirror.pop_back();
  }
  // Asks for the 60 rows it already has, which must change nothing in them. The loop below then
  // takes the pool to 160.
  pool.Resize(pool.NumberOfComponents());
  for (int i = 0; i < 100; ++i) {
    pool.Append(With<A>(-i));
    mirror.push_back(-i);
  }
  held->value = 1000;
  mirror[7] = 1000;
  // Row 7 reads 1000 only if the write through the old address reached the pool's own row.
  for (int row = 0; row < std::ssize(mirror); ++row) ASSERT_EQ(pool[row].value, mirror[static_cast<std::size_t>(row)]);
  EXPECT_THROW(pool[std::ssize(mirror)], std::out_of_range);
  // The pool holds 160 rows, and resizing may not cut any off.
  EXPECT_THROW(pool.Resize(10), std::out_of_range);
}

/// How far `row` lies past a boundary.
std::size_t Offset(const void* row) { return reinterpret_cast<std::uintptr_t>(row) % PoolPages::boundary; }

/// Where row `r` of `pool` lies, whether or not the pool holds it.
template <class T>
const T* Row(ComponentPool<T>& pool, int r) {
  // Goes through the page, because indexing the pool checks the row against the number it holds.
  const int page = PoolPages::PageOf(r);
  return pool.Page(page) + (r - PoolPages::Start(page));
}

/// The first row of the first page that spans a boundary's worth of bytes; the pages before it are not placed.
template <class T>
int FirstPlacedRow() {
  int page = 0;
  while (sizeof(T) * static_cast<std::size_t>(PoolPages::Rows(page)) < PoolPages::boundary) ++page;
  return PoolPages::Start(page);
}

TEST_F(Archetypes, APoolsLargePagesAllLieWhereItWasPlaced) {
  ComponentPool<C> pool;
  pool.PlacePages(196);  // C is aligned to 8 bytes, so its rows start at 192.
  for (int i = 0; i < 1000; ++i) pool.Append(With<C>(i));
  for (int r = FirstPlacedRow<C>(); r < 1000; ++r) {
    // The rows lie, measured from a boundary, as if the pool were one array starting at 192, even
    // though its pages are separate blocks.
    ASSERT_EQ(Offset(Row(pool, r)), (192 + r * sizeof(C)) % PoolPages::boundary) << r;
  }
  EXPECT_EQ(pool[999].value, 999);
  // With rows in place the pages can no longer be placed anew.
  EXPECT_THROW(pool.PlacePages(0), std::logic_error);
  // An offset has to be smaller than the boundary.
  EXPECT_THROW(ComponentPool<C>().PlacePages(PoolPages::boundary), std::invalid_argument);
}

/// The alignments of `Aligned`, as one pack.
using Alignments = std::index_sequence<1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096>;

/// Whether row `r` of `pool` and those before it keep `T`'s alignment and their marks.
template <class T>
testing::AssertionResult RowsAreAligned(ComponentPool<T>& pool, int rows) {
  for (int r = 0; r < rows; ++r) {
    // The mark is one byte and wraps as the rows' marks did when written: row 257 carries 1.
    if (reinterpret_cast<std::uintptr_t>(&pool[r]) % alignof(T) != 0 || pool[r].mark != static_cast<unsigned char>(r)) {
      return testing::AssertionFailure() << "row " << r << " of a pool aligned to " << alignof(T);
    }
  }
  return testing::AssertionSuccess();
}

template <std::size_t... alignments>
void ExpectAlignedRows(World& world, int number, std::index_sequence<alignments...>) {
  // The archetype's pools, and pools placed as its are, with rows up to their first placed page.
  std::vector<int> tags;
  for (int bit = 0; bit < 5; ++bit) {
    // Turns the bits of `number` into tags, so that each number gets an archetype of its own: 20
    // is binary 10100 and gives Flag<2> and Flag<4>. It relies on the flags having consecutive
    // ids.
    if ((number >> bit & 1) != 0) tags.push_back(TagId<Flag<0>>::Get() + bit);
  }
  const Entity entity = world.NewEntity();
  entity.AddTagAndComponents(std::array{std::any(Aligned<alignments>())...},
                             std::array{ComponentId<Aligned<alignments>>::Get()...}, tags);
  int poolIndex = 0;
  // The pointer only names the type to work on; it is null and never read.
  const auto expect = [&]<class T>(T*) {
    EXPECT_TRUE(RowsAreAligned(*entity.GetArchetype()->GetComponentPool<T>(), 1)) << "archetype " << number;
    ComponentPool<T> pool;
    pool.PlacePages(PoolPages::Stagger(number, poolIndex++));
    // One row more than the pages that are not placed, so that the first placed page is tested
    // too.
    const int rows = FirstPlacedRow<T>() + 1;
    for (int r = 0; r < rows; ++r) pool.Append(T{.mark = static_cast<unsigned char>(r)});
    EXPECT_TRUE(RowsAreAligned(pool, rows)) << "placed as in archetype " << number;
  };
  (expect(static_cast<Aligned<alignments>*>(nullptr)), ...);
}

TEST_F(Archetypes, KeepEveryAlignmentUpTo4096) {
  for (int number = 0; number <= 20; ++number) ExpectAlignedRows(world, number, Alignments());
}

/// How many bytes lie between two offsets from a boundary, the shorter way round.
std::size_t Apart(std::size_t one, std::size_t other) {
  // The difference may wrap below zero, which the remainder puts right as long as the boundary is
  // a power of two. Offsets 16 and boundary - 16 come out as 32 apart.
  const std::size_t forward = (one - other) % PoolPages::boundary;
  return std::min(forward, PoolPages::boundary - forward);
}

/// The offset from a boundary at which row 0 of the archetype's pool of `T`, if it has one, would lie, where the rows
/// of its placed pages below `rows` follow it as in an array.
template <class T>
void AddOffset(const Archetype& archetype, int rows, std::vector<std::size_t>& offsets) {
  ComponentPool<T>* pool = archetype.GetComponentPool<T>();
  if (!pool) return;
  const int first = FirstPlacedRow<T>();
  // Counts back from the first placed row to where row 0 would be. For A that row is 960, so 960 *
  // sizeof(A) bytes are taken off before the remainder.
  offsets.push_back((Offset(Row(*pool, first)) - first * sizeof(T)) % PoolPages::boundary);
  for (int r = first; r < rows; ++r)
    ASSERT_EQ(Offset(Row(*pool, r)), (offsets.back() + r * sizeof(T)) % PoolPages::boundary);
}

// A loop over the pools of one archetype, and a move between two archetypes, read rows of one pool after writing those
// of another; they run at full speed when the two lie some lines apart from a boundary.
TEST_F(Archetypes, PoolsLieApartFromTheirArchetypesOthersAndFromThoseOfTheNext) {
  std::vector<Entity> entities;
  constexpr int rows = 1100;  // A's placed pages start at row 960.
  for (int i = 0; i < rows; ++i) entities.push_back(Spawn<A, C>(i));
  for (const Entity& entity : entities) entity.AddComponent(With<B>(1));
  // Returns one entity to the archetype of A and C, whose pools had grown to 1100 rows, so that
  // both archetypes can be reached through an entity. The other keeps 1099 rows, hence `rows - 1`
  // below.
  entities.front().RemoveComponent<B>();

  std::vector<std::vector<std::size_t>> offsets;
  for (const Archetype* archetype : {entities.front().GetArchetype(), entities.back().GetArchetype()}) {
    std::vector<std::size_t>& own = offsets.emplace_back();
    AddOffset<A>(*archetype, rows - 1, own);
    AddOffset<B>(*archetype, rows - 1, own);
    AddOffset<C>(*archetype, rows - 1, own);
  }
  // A pool that an archetype lacks adds no offset: the first has A and C, the second has B as
  // well. Checking the counts keeps the loops below from passing on empty lists.
  ASSERT_EQ(offsets[0].size(), 2u);
  ASSERT_EQ(offsets[1].size(), 3u);
  for (const std::vector<std::size_t>& own : offsets) {
    for (std::size_t i = 0; i < own.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) EXPECT_GE(Apart(own[i], own[j]), 256u) << i << ' ' << j;
    }
  }
  for (const std::size_t before : offsets[0]) {
    // Pools of the two archetypes need less distance than those within one, 64 bytes instead of
    // 256, and this covers pools of the same type too.
    for (const std::size_t after : offsets[1]) EXPECT_GE(Apart(before, after), 64u) << before << ' ' << after;
  }
}

using BoxedChanges = WorldFixture;

TEST_F(BoxedChanges, MoveOnceAndStoreEveryValueThroughItsHook) {
  const auto everything = Wired(Filter<>());
  RecordHooks<A>();
  RecordHooks<B>();
  const Entity entity = world.NewEntity();
  // Both lists are out of id order on purpose. The archetype sorts them, while the assign hooks
  // run in the order given.
  entity.AddTagAndComponents(Values{With<B>(2), With<A>(1)}, Types{typeid(Blue), typeid(Red)});
  EXPECT_EQ(entity.GetArchetype()->ToString(), "Comp(A,B,) - Tag(Red,Blue,)");
  // Everything arrived in a single move. Adding the four one by one would have left four
  // archetypes.
  EXPECT_EQ(everything.query->archetypes.size(), 1u);

  entity.AddComponents(Values{With<A>(5)});
  // The entity has no C, so this neither fails nor runs a hook.
  entity.RemoveComponents(Types{typeid(C)});
  entity.RemoveComponents(Types{typeid(B), typeid(A)});
  entity.RemoveTags(Types{typeid(Red)});
  EXPECT_EQ(entity.GetArchetype()->ToString(), "Comp() - Tag(Blue,)");
  // Replacing A with 5 runs the assign hook but no reset for the old 1. The removal names B first,
  // yet the resets follow the ids.
  EXPECT_THAT(TakeHooks(), ElementsAre("assign B 2", "assign A 1", "assign A 5", "reset A 5", "reset B 2"));
}

TEST_F(BoxedChanges, WaitWhileTheEntityIsLocked) {
  const auto filter = Wired(Filter<A>());
  const Entity entity = Spawn<A>();
  entity.AddTag<Red>();
  filter.ForEach([&] {
    entity.AddComponents(Values{With<B>(2), With<C>(3)});
    entity.AddTags(Types{typeid(Blue)});
    entity.RemoveTags(Types{typeid(Red)});
    entity.RemoveComponents(Types{typeid(A)});
    // Inside the walk nothing has moved yet, so the entity still shows the archetype it had
    // before.
    EXPECT_EQ(entity.GetArchetype()->ToString(), "Comp(A,) - Tag(Red,)");
  });
  EXPECT_EQ(entity.GetArchetype()->ToString(), "Comp(B,C,) - Tag(Blue,)");
  // The queue held the boxed values until the walk ended, and applied the four changes in the
  // order in which they were made.
  EXPECT_EQ(entity.GetComponent<C>().value, 3);
}

TEST_F(BoxedChanges, CanNameTheirArchetypeAndChangeNothingWhenTheyDoNotFit) {
  Archetype& target = *Spawn<A, B>().GetArchetype();
  const Entity entity = Spawn<A>(1);
  const std::array idOfB{ComponentId<B>::id};
  // The value is a C but the id given is that of B, so they do not fit.
  EXPECT_THROW(entity.AddTagAndComponents(Values{C()}, idOfB, {}), std::invalid_argument);
  // Here the component fits and only the tag id does not exist. The check below shows that B was
  // not added before the tag was refused.
  EXPECT_THROW(entity.AddTagAndComponents(Values{B()}, idOfB, std::array{99}), std::out_of_range);
  EXPECT_FALSE(entity.HasComponent<B>());

  // Names the target directly instead of having it worked out from the ids. The A that the entity
  // already had moves along with its value.
  world.AddComponents(entity.id, Values{With<B>(2)}, idOfB, target);
  EXPECT_EQ(entity.GetArchetype(), &target);
  EXPECT_EQ(entity.GetComponent<A>().value, 1);
  EXPECT_EQ(entity.GetComponent<B>().value, 2);
}

}  // namespace
}  // namespace Pelko::Ecs
