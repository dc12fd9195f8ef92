/*
 * Covers indexing from the end of a list, clamped access, in-place changes and sorting with
 * comparisons that return a negative, zero or positive number. Empty lists and bad indices must
 * throw instead of reading outside the list.
 */
#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "pelkolib/extensions/sort_extensions.h"

namespace {

using namespace PelkoLib;
using testing::ElementsAre;

TEST(ListExtensions, CountFromTheEndAndClamp) {
  std::vector list{1, 2, 3};
  EXPECT_EQ(PelLast(list), 3);
  EXPECT_EQ(PelFromEnd(list, 2), 1);
  EXPECT_EQ(PelGetClamped(list, -5), 1);
  EXPECT_EQ(PelGetClamped(list, 7), 3);
  // Index 0 means the last element, so 3 is just before the first. The smallest int is there
  // because subtracting it from a size overflows an int.
  for (const int index : {3, -1, std::numeric_limits<int>::min()}) {
    EXPECT_THROW(PelFromEnd(list, index), std::out_of_range);
  }

  PelRemoveLast(list);
  // The returned values are written back into the list.
  PelForeach(list, [](int value) { return value * 10; });
  EXPECT_THAT(PelCopy(list), ElementsAre(10, 20));

  list.clear();
  EXPECT_THROW(PelLast(list), std::out_of_range);
  EXPECT_THROW(PelRemoveLast(list), std::out_of_range);
  EXPECT_THROW(PelGetClamped(list, 0), std::out_of_range);
}

TEST(SortExtensions, SortByAComparisonOrByTheElementsOwn) {
  std::vector list{3, 1, 2};
  Sort(list);
  EXPECT_THAT(list, ElementsAre(1, 2, 3));

  struct Countdown {
    int CompareTo(const Countdown& other) const { return other.value - value; }
    int value;
  };
  std::vector<Countdown> countdown{{1}, {3}, {2}};
  Sort(countdown);
  EXPECT_THAT(countdown, ElementsAre(testing::FieldsAre(3), testing::FieldsAre(2), testing::FieldsAre(1)));

  // A comparison that never calls two elements equal must still sort them, and within the list.
  std::vector<int> repeated;
  for (int i = 0; i < 100; ++i) repeated.push_back(i * 37 % 10);
  list = repeated;
  // Equal elements each claim to come before the other, which breaks the ordering that std::sort
  // requires and could send it past the ends.
  Sort(list, [](int a, int b) { return a > b ? 1 : -1; });
  std::ranges::sort(repeated);
  EXPECT_EQ(list, repeated);
}

TEST(SortExtensions, OrderByIsStableAndReadsItsSourceLate) {
  std::vector list{25, 21, 14};
  // Only the tens are compared, so 25 and 21 tie and keep their order, as do 14 and 12. The value
  // 12 is added after this call and still appears, so the list must outlive the result.
  auto ordered = OrderBy(list, [](int a, int b) { return a / 10 - b / 10; });
  list.push_back(12);
  std::vector<int> seen;
  for (const int value : ordered) seen.push_back(value);
  EXPECT_THAT(seen, ElementsAre(14, 12, 25, 21));
  EXPECT_THAT(list, ElementsAre(25, 21, 14, 12));
}

TEST(SortExtensions, AComparerUnboxes) {
  const ComparisonComparer<int> comparer([](int a, int b) { return a - b; });
  // An empty box counts as 0, hence 5 - 0 = 5.
  EXPECT_EQ(comparer.Compare(std::any(5), std::any()), 5);
  EXPECT_THROW(comparer.Compare(std::any(5), std::any(1.0f)), std::bad_any_cast);
}

}  // namespace
