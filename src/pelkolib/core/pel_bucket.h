#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/random.h"

/// A bag that hands out each element as often as its count, in random order, and then fills itself again.
template <class T>
class PelBucket {
 public:
  struct Element {
    T element;
    int number;  ///< How many are left.
  };

  /// A count of 0 adds nothing; a negative one counts as 1.
  void Add(const T& element, int number) {
    if (number == 0) return;
    list.push_back({element, number});
    pickList.push_back(list.back());
  }

  /// Every element that is left has the same chance, whatever its count. Throws when nothing was added.
  T PickRandom() {
    if (buffer) return *std::exchange(buffer, std::nullopt);
    if (list.empty()) throw std::out_of_range("cannot pick from a bucket that nothing was added to");
    if (pickList.empty()) Reset();

    const auto picked = pickList.begin() + platform::Random::Range(0, static_cast<int>(pickList.size()));
    T element = picked->element;
    if (picked->number > 1) {
      --picked->number;
    } else {
      pickList.erase(picked);
    }
    return element;
  }

  /// What the next PickRandom will give, even after a Reset.
  T Peek() {
    if (!buffer) buffer = PickRandom();
    return *buffer;
  }

  void Reset() { pickList = list; }

 private:
  std::vector<Element> pickList;  // What is left of this cycle.
  std::vector<Element> list;      // As added.
  std::optional<T> buffer;        // Drawn ahead by Peek.
};
