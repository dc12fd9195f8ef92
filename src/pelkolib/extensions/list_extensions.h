#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

#include "pelkolib/core/checked.h"

// Where the element that one of these names is not there, it throws std::out_of_range.
namespace PelkoLib {

template <class T>
using ListAction = std::function<T(T t)>;

/// 0 is the last element.
template <class List>
decltype(auto) PelFromEnd(List& list, int idx) {
  if (idx < 0) ThrowIndexOutOfRange(idx, std::size(list));
  return At(list, Count(list) - 1 - idx);
}

template <class List>
decltype(auto) PelLast(List& list) {
  return PelFromEnd(list, 0);
}

template <class List>
void PelRemoveLast(List& list) {
  if (std::empty(list)) ThrowIndexOutOfRange(-1, 0);
  list.pop_back();
}

template <class List>
decltype(auto) PelGetClamped(List& list, int idx) {
  return At(list, std::max(0, std::min(idx, Count(list) - 1)));
}

template <class List>
std::vector<std::ranges::range_value_t<List>> PelCopy(const List& list) {
  return {std::begin(list), std::end(list)};
}

/// Replaces each element with what `t` makes of it.
template <class List>
void PelForeach(List& list, const ListAction<std::ranges::range_value_t<List>>& t) {
  std::ranges::transform(list, std::begin(list), t);
}

}  // namespace PelkoLib
