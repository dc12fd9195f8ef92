#include "containers/dynamic_array.h"

#include <array>
#include <list>
#include <string>

#include <gmock/gmock.h>

namespace Pelko::Ecs {
namespace {

using Array = DynamicArray<int>;
using Ints = std::vector<int>;

Array Make(int capacity, const Ints& elements) {
  Array array(capacity);
  array.AddRange(elements);
  return array;
}

Ints Elements(const Array& array) { return {array.begin(), array.end()}; }

TEST(DynamicArray, OperationsGiveTheseElementsAndCapacities) {
  const struct {
    const char* name;
    void (*change)(Array&);
    Ints elements;
    int capacity = 4;
  } cases[] = {
      {"add into the last slot", [](Array& a) { a.Add(4); }, {1, 2, 3, 4}},
      {"add past it", [](Array& a) { a.Add(4), a.Push() = 5; }, {1, 2, 3, 4, 5}, 8},
      {"insert grows early", [](Array& a) { a.Insert(0, 9); }, {9, 1, 2, 3}, 8},
      {"insert with room", [](Array& a) { a.RemoveLast(), a.Insert(2, 9); }, {1, 2, 9}},
      {"add a range", [](Array& a) { a.AddRange(Ints(6, 7)); }, {1, 2, 3, 7, 7, 7, 7, 7, 7}, 16},
      {"remove at", [](Array& a) { a.RemoveAt(0); }, {2, 3}},
      {"remove a range", [](Array& a) { a.RemoveRange(0, 2); }, {3}},
      {"remove the first equal", [](Array& a) { a.Add(1), a.Remove(1), a.Remove(8); }, {2, 3, 1}},
      {"remove all that match", [](Array& a) { a.Add(4), a.RemoveIfAll([](int& i) { return i % 2 == 0; }); }, {1, 3}},
      {"remove the first match", [](Array& a) { a.RemoveIfFirst([](int& i) { return i != 2; }); }, {3, 2}},
      {"shift left", [](Array& a) { a.ShiftLeft(); }, {2, 3, 1}},
      {"shift right", [](Array& a) { a.ShiftRight(); }, {3, 1, 2}},
      {"pop and peek", [](Array& a) { a.Peek() = a.Pop() * 10; }, {1, 30}},
      {"leftovers come back", [](Array& a) { a.Clear(), a.Add(), a.Add(); }, {1, 2}},
      {"resize", [](Array& a) { a.Resize(3); }, {1, 2, 3}, 3},
      {"grow from nothing", [](Array& a) { a = Array(0), a.Add(1); }, {1}, 1},
      {"copy a collection",
       [](Array& a) {
         a = Array(std::list{5, 6});
       },
       {5, 6},
       2},
  };
  for (const auto& [name, change, elements, capacity] : cases) {
    Array array = Make(4, {1, 2, 3});
    change(array);
    EXPECT_EQ(Elements(array), elements) << name;
    EXPECT_EQ(array.Capacity(), capacity) << name;
  }
}

TEST(DynamicArray, ABrokenContractThrowsAndChangesNothing) {
  void (*const misuses[])(Array&) = {
      [](Array& a) { a[4] = 0; },
      [](Array& a) { a[-1] = 0; },
      [](Array& a) { a.Insert(4, 0); },
      [](Array& a) { a.RemoveAt(3); },
      [](Array& a) { a.RemoveRange(2, 2); },
      [](Array& a) { a.RemoveRange(1, -1); },
      [](Array& a) { a.Resize(2); },
      [](Array&) { Array(-1); },
      [](Array&) { Array(4).Pop(); },
      [](Array&) { Array(4).Peek(); },
      [](Array&) { Array(4).ShiftRight(); },
  };
  for (const auto& misuse : misuses) {
    Array array = Make(4, {1, 2, 3});
    EXPECT_THROW(misuse(array), std::out_of_range) << "case " << &misuse - misuses;
    EXPECT_EQ(Elements(array), (Ints{1, 2, 3}));
  }
}

TEST(DynamicArray, OnlyTheIndexerSeesPastTheCount) {
  Array array = Make(4, {1, 2, 2});
  array[3] = 9;
  EXPECT_FALSE(array.Contains(9));
  EXPECT_EQ(array.IndexOf(2), 1);
  std::array<int, 4> target{};
  array.CopyTo(target, 1);
  EXPECT_THAT(target, testing::ElementsAre(0, 1, 2, 2));
  EXPECT_THROW(array.CopyTo(target, 2), std::out_of_range);
}

TEST(DynamicArray, TakesItsOwnElementWhileItGrows) {
  const std::string text(40, 'x');
  DynamicArray<std::string> array(std::array{text});
  array.Add(array[0]);
  array.Insert(0, array[1]);
  EXPECT_EQ(std::vector(array.begin(), array.end()), std::vector(3, text));
}

TEST(DynamicArray, AnEnumeratorVisitsWhatIsAddedOnTheWay) {
  Array array = Make(1, {1});
  auto enumerator = array.GetEnumerator();
  EXPECT_THROW(enumerator.Current(), std::out_of_range);
  while (enumerator.MoveNext()) {
    if (enumerator.Current() < 4) array.Add(enumerator.Current() + 1);
  }
  EXPECT_EQ(Elements(array), (Ints{1, 2, 3, 4}));
  enumerator.Reset();
  EXPECT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), 1);
}

}  // namespace
}  // namespace Pelko::Ecs
