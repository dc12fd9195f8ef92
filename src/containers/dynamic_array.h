#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Pelko::Ecs {

/// A backing array and a count. Unlike std::vector it keeps every slot up to the capacity alive and never clears one:
/// the indexer reaches them all, and Add hands a slot out with whatever was left in it. A broken contract throws
/// std::out_of_range and changes nothing. Growing invalidates references.
template <class T>
class DynamicArray {
 public:
  using Condition = std::function<bool(T&)>;

  /// Reads the count anew at every step, so it also visits what is added on the way.
  class DynamicArrayEnumerator {
   public:
    explicit DynamicArrayEnumerator(const DynamicArray& array) : dynamicArray(&array) {}

    T Current() const { return Array()[currentIndex]; }
    void Dispose() { dynamicArray = nullptr; }
    bool MoveNext() { return ++currentIndex < Array().Count(); }
    void Reset() { currentIndex = -1; }

   private:
    const DynamicArray& Array() const {
      Require(dynamicArray != nullptr, "DynamicArray: the enumerator is disposed");
      return *dynamicArray;
    }

    int currentIndex = -1;
    const DynamicArray* dynamicArray;
  };

  explicit DynamicArray(int initSize) { Resize(initSize); }

  template <std::ranges::input_range Collection>
  explicit DynamicArray(const Collection& collection)
      : items(std::ranges::begin(collection), std::ranges::end(collection)) {
    numberOfItems = capacity = static_cast<int>(items.size());
  }

  // Copies only: an array that was moved from would claim slots that it no longer has.
  DynamicArray(const DynamicArray&) = default;
  DynamicArray& operator=(const DynamicArray&) = default;

  int Capacity() const { return capacity; }
  int Count() const { return numberOfItems; }
  static constexpr bool IsReadOnly() { return false; }

  /// Room for `wanted` elements, so that adding up to them cannot fail.
  void Reserve(int wanted) {
    if (wanted > Capacity()) Grow(wanted);
  }

  void Resize(int newCapacity) {
    Require(newCapacity >= numberOfItems, "DynamicArray: the capacity would be less than the count");
    items.resize(static_cast<std::size_t>(newCapacity));
    capacity = newCapacity;
  }

  T& operator[](int i) { return items[CheckedSlot(i)]; }
  const T& operator[](int i) const { return items[CheckedSlot(i)]; }
  T& Peek() { return (*this)[numberOfItems - 1]; }

  T* begin() { return items.data(); }
  T* end() { return begin() + numberOfItems; }
  const T* begin() const { return items.data(); }
  const T* end() const { return begin() + numberOfItems; }
  DynamicArrayEnumerator GetEnumerator() const { return DynamicArrayEnumerator(*this); }

  void CopyTo(std::span<T> array, int arrayIndex) const {
    Require(arrayIndex >= 0 && numberOfItems <= std::ssize(array) - arrayIndex,
            "DynamicArray: the target is too small");
    std::copy(begin(), end(), array.begin() + arrayIndex);
  }

  T& Add() {
    Reserve(numberOfItems + 1);
    return begin()[numberOfItems++];
  }
  T& Push() { return Add(); }

  // Taking copies first lets an array be given its own elements.
  void Add(T item) { Add() = std::move(item); }
  void AddRange(std::vector<T> collection) {
    Reserve(numberOfItems + static_cast<int>(collection.size()));
    for (T& item : collection) Add(std::move(item));
  }

  /// Always leaves a free slot.
  void Insert(int index, T item) {
    Require(index >= 0 && index <= numberOfItems, "DynamicArray: no such place to insert at");
    Reserve(numberOfItems + 2);
    Add(std::move(item));
    std::rotate(begin() + index, end() - 1, end());
  }

  T Pop() {
    RemoveLast();
    return *end();
  }
  void RemoveLast() {
    Require(numberOfItems > 0, "DynamicArray: there is nothing to remove");
    --numberOfItems;
  }
  void RemoveAt(int idx) { RemoveRange(idx, 1); }
  void RemoveRange(int startIdx, int count) {
    Require(startIdx >= 0 && count >= 0 && count <= numberOfItems - startIdx, "DynamicArray: no such elements");
    if (count > 0) std::copy(begin() + startIdx + count, end(), begin() + startIdx);
    numberOfItems -= count;
  }
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  // The last element fills each gap, so these two do not keep the order.
  void RemoveIfAll(const Condition& condition) {
    for (int i = 0; i < numberOfItems;) {
      if (!RemoveIf(condition, i)) ++i;
    }
  }
  void RemoveIfFirst(const Condition& condition) {
    for (int i = 0; i < numberOfItems && !RemoveIf(condition, i);) ++i;
  }

  void Clear() { numberOfItems = 0; }

  int IndexOf(const T& item) const {
    const T* found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void ShiftLeft() { RotateToFront(1); }
  void ShiftRight() { RotateToFront(numberOfItems - 1); }

  int numberOfItems = 0;

 private:
  static void Require(bool condition, const char* problem) {
    if (!condition) Fail(problem);
  }

  // The two rare paths stay out of line, so that the common ones are small enough to be inlined.
  [[noreturn, gnu::noinline]] static void Fail(const char* problem) { throw std::out_of_range(problem); }

  [[gnu::noinline]] void Grow(int wanted) {
    int doubled = std::max(capacity, 1);
    while (doubled < wanted) doubled *= 2;
    Resize(doubled);
  }

  std::size_t CheckedSlot(int i) const {
    Require(static_cast<unsigned>(i) < static_cast<unsigned>(capacity), "DynamicArray: index out of range");
    return static_cast<std::size_t>(i);
  }

  bool RemoveIf(const Condition& condition, int i) {
    if (!condition((*this)[i])) return false;
    (*this)[i] = Pop();
    return true;
  }

  void RotateToFront(int index) {
    Require(numberOfItems > 0, "DynamicArray: there is nothing to shift");
    std::rotate(begin(), begin() + index, end());
  }

  int capacity = 0;  // The size of `items`, which would cost a division at every index check.
  std::vector<T> items;
};

}  // namespace Pelko::Ecs
