/*
 * Keeps its values in a vector indexed by key, which Set grows on demand and Get reads without
 * growing.
 */
#pragma once

#include <utility>
#include <vector>

namespace Pelko::Ecs {

/// A table keyed by small non-negative numbers.
template <class T>
class UniqueIdDic {
 public:
  UniqueIdDic(T emptyValue, int initSize) : values(Index(initSize)), emptyValue(std::move(emptyValue)) {}

  /// The entry to write.
  T& Set(int key) {
    // Key 9 in a table of 4 grows it to 10 entries, which ends references handed out before.
    if (key >= std::ssize(values)) values.resize(Index(key) + 1);
    return values.at(Index(key));
  }
  const T& Get(int key) const { return key < std::ssize(values) ? values.at(Index(key)) : emptyValue; }
  void Remove(int key) { values.at(Index(key)) = emptyValue; }

 private:
  static std::size_t Index(int key) { return static_cast<std::size_t>(key); }

  std::vector<T> values;
  T emptyValue;
};

}  // namespace Pelko::Ecs
