/*
 * Checks two random pickers by drawing from them many times. The bucket must deal out exact counts
 * in each cycle, so its picks are sorted and compared; the weighted selector is judged by the
 * share of picks each item gets, within a tolerance. Fixed seeds make the statistical checks
 * repeatable.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "pelkolib/core/pel_bucket.h"
#include "pelkolib/core/weighted_random_selector.h"

namespace {

using Pelko::PelkoLib::DataStructures::WeightedRandomSelector;
using testing::ElementsAre;
using testing::FloatNear;

TEST(PelBucket, HandsOutEachCountOncePerCycleInChangingOrder) {
  platform::Random::Seed(1);
  PelBucket<char> bucket;
  // A count of 0 adds nothing to draw, so the bucket still counts as empty.
  bucket.Add('x', 0);
  EXPECT_THROW(bucket.PickRandom(), std::out_of_range);
  bucket.Add('a', 2);
  bucket.Add('b', 1);
  // A negative count acts as 1, which makes a cycle 2 + 1 + 1 = 4 picks.
  bucket.Add('c', -5);

  std::set<std::string> orders;
  for (int cycle = 0; cycle < 300; ++cycle) {
    std::string picked;
    for (int i = 0; i < 4; ++i) picked += bucket.PickRandom();
    orders.insert(picked);
    std::ranges::sort(picked);
    ASSERT_EQ(picked, "aabc");
  }
  // Four picks with two alike have 4! / 2! = 12 orders, and 300 cycles must show them all.
  EXPECT_EQ(orders.size(), 12u);
}

TEST(PelBucket, APeekedElementCountsAgainstItsCycleAndOutlastsAReset) {
  PelBucket<int> bucket;
  for (int i = 0; i < 10; ++i) bucket.Add(i, 1);
  std::set<int> seen;
  for (int i = 0; i < 10; ++i) {
    const int next = bucket.Peek();
    EXPECT_EQ(bucket.Peek(), next);
    // The reset comes between peek and pick; the peeked element must still be next, though all ten
    // are back in play.
    if (i == 9) bucket.Reset();
    EXPECT_EQ(bucket.PickRandom(), next);
    seen.insert(next);
  }
  EXPECT_EQ(seen.size(), 10u);
}

std::vector<float> Shares(std::initializer_list<float> weights) {
  constexpr int nPicks = 10'000;
  platform::Random::Seed(2);
  WeightedRandomSelector<int> selector(1);
  // Items are numbered from 0, so a pick serves as the index of its share.
  for (int item = 0; const float weight : weights) selector.Add(item++, weight);
  std::vector<float> shares(weights.size());
  for (int i = 0; i < nPicks; ++i) shares[selector.Pick()] += 1.0f / nPicks;
  return shares;
}

TEST(WeightedRandomSelector, RescalesUnequalWeightsAndChoosesEvenlyAmongEqualOnes) {
  const auto about = [](float share) { return FloatNear(share, 0.02f); };
  // The shares fit weights rescaled between the smallest and the largest and used as thresholds:
  // 10, 20, 50 become 0, 0.25, 1, and the steps between them are 0, 0.25, 0.75. With 3, 2, 1 the
  // first item already stands at 1 and takes every pick.
  EXPECT_THAT(Shares({10, 20, 50}), ElementsAre(0, about(0.25f), about(0.75f)));
  EXPECT_THAT(Shares({3, 2, 1}), ElementsAre(about(1), 0, 0));
  EXPECT_THAT(Shares({7, 7, 7, 7}), testing::Each(about(0.25f)));
  EXPECT_THAT(Shares({0}), ElementsAre(about(1)));
  EXPECT_THROW(Shares({}), std::out_of_range);
}

}  // namespace
