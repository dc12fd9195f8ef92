/*
 * Tests how component and tag types get their ids, which types are refused, and the two containers
 * built on such ids. An id is the place of a type in the lists given to `SetTypes`; the lists are
 * fixed while a world exists and can be replaced once none does. `SetTestTypes` installs the lists
 * that the fixture's worlds use.
 */
#include <cstdlib>

#include "ecs/type_manager.h"
#include "ecs/world_fixture.h"
#include "platform/math/vector.h"
#include "support/log_capture.h"

namespace Pelko::Ecs {

// The order matters, since tests rely on the ids that follow from it: A, B and C are 0, 1 and 2,
// Red and Blue are 0 and 1, and the flags run on from 2 without a gap. There are 6 + 13 = 19
// components and 2 + 8 = 10 tags.
void SetTestTypes() {
  TypeManager::SetTypes(
      TypeList<A, B, C, PelkoEcsEngineIntegration::DebugNameComp, Fussy, CopyThrows, Aligned<1>, Aligned<2>, Aligned<4>,
               Aligned<8>, Aligned<16>, Aligned<32>, Aligned<64>, Aligned<128>, Aligned<256>, Aligned<512>,
               Aligned<1024>, Aligned<2048>, Aligned<4096>>(),
      TypeList<Red, Blue, Flag<0>, Flag<1>, Flag<2>, Flag<3>, Flag<4>, Flag<5>, Flag<6>, Flag<7>>());
}

namespace {

using testing::ElementsAre;

struct Stranger : IComponent {};

TEST(TypeIdsDeathTest, OnlyTheFirstWorldLogsTheCounts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fresh process, whatever ran before.
  const auto buildTwoWorlds = [] {
    SetTestTypes();
    const World first(64);
    const World second(64);
  };
  // `Eq` compares the whole error output, so a second pair of lines from the second world would
  // fail the test.
  EXPECT_EXIT((buildTwoWorlds(), std::exit(0)), testing::ExitedWithCode(0),
              testing::Eq("info: Number of Components:19\ninfo: Number of Tags:10\n"));
}

using TypeIds = WorldFixture;

TEST_F(TypeIds, ArePlacesInTheListsWhichThenCannotChange) {
  EXPECT_EQ(ComponentId<C>::id, 2);
  EXPECT_EQ(TagId<Blue>::id, 1);
  EXPECT_EQ(ComponentIdManager::GetComponentId(typeid(B)), 1);
  EXPECT_EQ(TagIdManager::GetTagType(0), typeid(Red));
  // Names follow the order of the ids given, not their numeric order, and each is followed by a
  // comma.
  EXPECT_EQ(ComponentIdManager::GetComponentNames(std::array{3, 0}), "DebugNameComp,A,");
  EXPECT_EQ(TagIdManager::GetTagNames({}), "");
  EXPECT_THROW(TypeManager::SetTypes(TypeList<B, A>(), TypeList<Red>()), std::logic_error);
}

TEST(TypeLists, MayChangeOnceEveryWorldHasEnded) {
  const test::LogCapture log;
  SetTestTypes();
  { const World first(8); }

  // Possible because the block above has ended its world. These lists outlast the test, which does
  // no harm to the fixture: it calls `SetTestTypes` before making its own world.
  TypeManager::SetTypes(TypeList<C, B>(), TypeList<Blue>());
  const World second(8);
  EXPECT_EQ(ComponentId<C>::Get(), 0);
  EXPECT_EQ(TagId<Blue>::Get(), 0);
  EXPECT_EQ(ComponentIdManager::GetComponentNames(std::array{0, 1}), "C,B,");
  // A had id 0 in the earlier lists. It must fail now, since 0 has become the id of C.
  EXPECT_THROW(ComponentId<A>::Get(), std::logic_error);
}

TEST_F(TypeIds, AnUnregisteredTypeFailsInsteadOfPassingForAnother) {
  const Entity entity = Spawn<A>();
  EXPECT_THROW(entity.HasComponent<Stranger>(), std::logic_error);
  EXPECT_THROW(entity.GetComponent<Stranger>(), std::logic_error);
  EXPECT_THROW(entity.AddTag<Flag<99>>(), std::logic_error);
  // A registered tag is still no component, so the lookup does not fall through to the other list.
  EXPECT_THROW(ComponentIdManager::GetComponentId(typeid(Red)), std::logic_error);
}

// A component's moves must not throw, or a move between archetypes could stop halfway; so these are refused when they
// are registered.
struct ThrowingMove : IComponent {
  ThrowingMove() = default;
  ThrowingMove(ThrowingMove&& other) noexcept(false) : held(std::move(other.held)) {}
  ThrowingMove& operator=(ThrowingMove&& other) noexcept(false) {
    held = std::move(other.held);
    return *this;
  }
  std::string held;
};
struct ThrowingAssignment : IComponent {
  ThrowingAssignment& operator=(ThrowingAssignment&&) noexcept(false) { return *this; }
  std::string held;
};
static_assert(!MovesWithoutThrowing<ThrowingMove> && !MovesWithoutThrowing<ThrowingAssignment>);
/// Maths vectors, whose copies are not marked as unable to throw, beside a list.
struct Path : IComponent {
  std::vector<platform::Vector3> points;
  platform::Vector3 end;
};
struct PromisedPath : Path {
  // The promise alone makes the difference: the members are those of `Path`, which is refused.
  static constexpr bool movesWithoutThrowing = true;
};
static_assert(!MovesWithoutThrowing<Path>);
static_assert(MovesWithoutThrowing<C> && MovesWithoutThrowing<Fussy> && MovesWithoutThrowing<platform::Vector3> &&
              MovesWithoutThrowing<PromisedPath>);

BitSet SetOf(std::initializer_list<int> bits) {
  // Two words of 32 bits, so bits 0 to 63 exist and 64 is the first to be refused.
  BitSet set(2);
  for (const int bit : bits) set.SetBit(bit);
  return set;
}

TEST(BitSet, WorksAcrossItsWordsAndNotBeyond) {
  BitSet set = SetOf({57, 0, 31});
  EXPECT_THAT(set.Iterate(), ElementsAre(0, 31, 57));
  EXPECT_EQ(set.NumberOfSetBits(), 3);
  // Bit 1 gives the first word the value 2 and bit 32 gives the second the value 1; together they
  // make 3.
  EXPECT_EQ(BitSet::Hash(SetOf({1, 32})), 3);
  EXPECT_TRUE(SetOf({0, 57}).IsSubsetOf(set));
  EXPECT_FALSE(SetOf({0, 56}).IsSubsetOf(set));
  EXPECT_TRUE(SetOf({1, 57}).AnyMatchingBits(set));
  // Bit 57 is bit 25 of the second word, and bit 32 is bit 0 of it. Both would match here if the
  // words were mixed up.
  EXPECT_FALSE(SetOf({25, 32}).AnyMatchingBits(set));
  set.ClearBit(57);
  EXPECT_TRUE(set.IsSame(SetOf({0, 31})));
  // The sets differ in the second word alone, so a comparison that stopped after the first would
  // call them the same.
  EXPECT_FALSE(set.IsSame(SetOf({0, 31, 32})));
  EXPECT_THROW(set.SetBit(64), std::out_of_range);
}

TEST(UniqueIdDic, ReadsAMissingKeyAsEmptyAndGrowsOnWriting) {
  UniqueIdDic<int> table(-1, 58);
  EXPECT_EQ(table.Get(70), -1);
  // `Set` makes room for the key and returns a reference to its place; the neighbour 71 must still
  // read as empty afterwards.
  table.Set(70) = 5;
  EXPECT_EQ(table.Get(70), 5);
  EXPECT_EQ(table.Get(71), -1);
  table.Remove(70);
  EXPECT_EQ(table.Get(70), -1);
}

}  // namespace
}  // namespace Pelko::Ecs
