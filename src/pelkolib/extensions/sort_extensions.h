#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "pelkolib/extensions/list_extensions.h"

namespace PelkoLib {

/// Negative when the first goes before the second, 0 when they are equal, positive when it goes after.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

/// Makes a comparison into the "less than" that the standard algorithms take.
template <class T>
class ComparisonComparer {
 public:
  explicit ComparisonComparer(Comparison<T> comparison) : _comparison(std::move(comparison)) {}

  int Compare(const T& x, const T& y) const { return _comparison(x, y); }
  /// An empty value passes as `T()`; one of another type throws std::bad_any_cast.
  int Compare(const std::any& o1, const std::any& o2) const { return _comparison(Unbox(o1), Unbox(o2)); }

  bool operator()(const T& x, const T& y) const { return _comparison(x, y) < 0; }

 private:
  static T Unbox(const std::any& value) { return value.has_value() ? std::any_cast<T>(value) : T(); }

  Comparison<T> _comparison;
};

template <class List>
void Sort(List& list, Comparison<std::ranges::range_value_t<List>> comparison) {
  // std::sort may run off the list's end when a comparison never calls two elements equal.
  std::stable_sort(std::begin(list), std::end(list), ComparisonComparer(std::move(comparison)));
}

/// By the elements' `CompareTo`, or by `<` when they have none.
template <class List, class T = std::ranges::range_value_t<List>>
void Sort(List& list) {
  if constexpr (requires(const T& element) { element.CompareTo(element); }) {
    Sort(list, [](const T& l, const T& r) { return l.CompareTo(r); });
  } else {
    std::stable_sort(std::begin(list), std::end(list));
  }
}

/// Sorts a copy of its source each time a walk begins, which ends any earlier walk.
template <class Source>
class OrderedSequence {
 public:
  using Element = std::ranges::range_value_t<Source>;

  OrderedSequence(Source&& source, Comparison<Element> comparison)
      : source(std::forward<Source>(source)), comparison(std::move(comparison)) {}

  auto begin() {
    sorted = PelCopy(source);
    Sort(sorted, comparison);
    return std::counted_iterator(sorted.cbegin(), std::ssize(sorted));
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  Source source;
  Comparison<Element> comparison;
  std::vector<Element> sorted;
};

/// Equal elements keep their order. The result refers to `list`, or takes it over if it is a temporary.
template <class List>
OrderedSequence<List> OrderBy(List&& list, Comparison<std::ranges::range_value_t<List>> comparison) {
  return {std::forward<List>(list), std::move(comparison)};
}

}  // namespace PelkoLib
