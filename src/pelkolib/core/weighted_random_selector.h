#pragma once

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace Pelko::PelkoLib::DataStructures {

/// The chances are not in proportion to the weights. Weights are rescaled to run from 0 for the lightest to 1 for the
/// heaviest, and the items, in the order added, claim those shares of one draw until it is used up: the lightest never
/// comes up, nor does any item after the heaviest. Only when all weights are equal is the choice even.
template <class T>
class WeightedRandomSelector {
 public:
  explicit WeightedRandomSelector(int initialCapacity) {
    items.reserve(static_cast<std::size_t>(initialCapacity));
    weights.reserve(static_cast<std::size_t>(initialCapacity));
  }

  void Add(T item, float weight) {
    items.push_back(std::move(item));
    weights.push_back(weight);
    minWeight = std::min(minWeight, weight);
    maxWeight = std::max(maxWeight, weight);
  }

  /// Throws when there are no items.
  T Pick() const {
    if (items.empty()) throw std::out_of_range("cannot pick from a selector without items");
    if (minWeight == maxWeight) return items[platform::Random::Range(0, static_cast<int>(items.size()))];

    float draw = platform::Random::Value();
    for (std::size_t i = 0; i < items.size(); ++i) {
      draw -= (weights[i] - minWeight) / (maxWeight - minWeight);
      if (draw < 0) return items[i];
    }
    return items.back();
  }

 private:
  std::vector<T> items;
  std::vector<float> weights;
  float minWeight = std::numeric_limits<float>::max();
  float maxWeight = std::numeric_limits<float>::lowest();
};

}  // namespace Pelko::PelkoLib::DataStructures
