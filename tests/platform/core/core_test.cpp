/*
 * Pins down the type names, the random sequence and the allocation counter that other code builds
 * on.
 */
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/random.h"
#include "platform/core/type_name.h"
#include "support/allocations.h"

namespace platform {
namespace {

template <class...>
struct Pair {};
struct Local {};

TEST(SimpleTypeName, DropsEveryQualifier) {
  EXPECT_EQ(SimpleTypeName(typeid(Local)), "Local");
  EXPECT_EQ(SimpleTypeName(typeid(Pair<Local, std::type_info>)), "Pair<Local, type_info>");
}

// The order of the replayed levels hangs on this sequence.
TEST(Random, ASeedFixesTheSequence) {
  Random::Seed(20);
  // The elements of a braced list are evaluated from left to right, so the draws keep their order.
  // The empty range from 3 to 3 gives 3.
  const std::vector drawn{Random::Range(0, 100), Random::Range(0, 100), Random::Range(-50, 50), Random::Range(3, 3)};
  EXPECT_THAT(drawn, testing::ElementsAre(58, 88, 39, 3));
}

TEST(CountAllocations, SeesTheHeap) {
  std::vector<int> numbers;
  // Shows that the counter does count, without which a result of 0 would prove nothing.
  EXPECT_EQ(test::CountAllocations([&] { numbers.resize(10); }), 1u);
}

}  // namespace
}  // namespace platform
