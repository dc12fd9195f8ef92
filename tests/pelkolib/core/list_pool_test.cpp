/*
 * Checks that a list pool hands released storage back last in, first out.
 */
#include "pelkolib/core/list_pool.h"

#include <gmock/gmock.h>

namespace PelkoLib {
namespace {

TEST(ListPool, HandsOutTheStorageThatWasReleasedLast) {
  ListPool<int> pool(1, 32);
  std::vector<int> grown = pool.Get();
  EXPECT_EQ(grown.capacity(), 32u);
  grown.resize(100);
  const int* storage = grown.data();
  pool.Release(std::move(grown));
  // Released last, so it comes out first with its contents; the grown list follows, emptied but
  // still on the same buffer.
  pool.ReleaseWithoutClear({1, 2, 3});

  EXPECT_THAT(pool.Get(), testing::ElementsAre(1, 2, 3));
  const std::vector<int> reused = pool.Get();
  EXPECT_TRUE(reused.empty());
  EXPECT_EQ(reused.data(), storage);
}

}  // namespace
}  // namespace PelkoLib
