#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "containers/dynamic_array.h"
#include "ecs/type_ids.h"

namespace Pelko::Ecs {

/// One component's values in one archetype, whatever its type. A boxed value or hook of another type throws.
class IComponentPool {
 public:
  virtual ~IComponentPool() = default;

  /// The last row fills the gap. The first is for a value that went to another pool; the second runs the reset hook.
  virtual void SwapAndRemoveComponentMoved(int idx) = 0;
  virtual void SwapAndRemove(int idx) = 0;
  virtual void AddComponent() = 0;
  virtual std::any Get(int idx) = 0;
  virtual void Set(int idx, const std::any& value) = 0;
  /// Through the assign hook, when there is one.
  virtual void SetNewComponent(int idx, const std::any& value) = 0;
  virtual void SetCustomReset(const std::any& resetFunc) = 0;
  virtual void SetCustomAssign(const std::any& assignFunc) = 0;
  virtual void RemoveAll() = 0;
  virtual void Resize(int nCapacity) = 0;
  virtual int NumberOfComponents() const = 0;

  // Typed moves between two pools of one type.
  virtual void MoveRowTo(int idx, IComponentPool& target) = 0;
  virtual void SetNewComponentFrom(int idx, IComponentPool& source, int sourceIdx) = 0;

  /// While a pool is pinned no row moves in memory.
  void Pin() { pinned = true; }
  void Unpin() {
    pinned = false;
    if (spilled > 0) Gather();
  }

 protected:
  virtual void Gather() = 0;

  bool pinned = false;
  int spilled = 0;
};

/// The rows lie in one array, so that iterating them is as fast as a plain loop. A callback holds references into that
/// array, though, and may itself add rows. So a pinned pool that is full does not grow: further rows spill into boxes
/// of their own, and are gathered into the array when the last iteration lets go.
template <class T>
class ComponentPool final : public IComponentPool {
 public:
  /// Releases what a value holds outside the world. It must neither throw nor change the world's structure.
  using CustomReset = std::function<void(T& component)>;
  /// Stores `value` into `component`, and may do more.
  using CustomAssign = std::function<void(T& component, const T& value)>;

  static std::unique_ptr<IComponentPool> Create() { return std::make_unique<ComponentPool>(); }

  T& operator[](int i) {
    const bool dense = static_cast<unsigned>(i) < static_cast<unsigned>(components.Count());
    return dense ? components.begin()[i] : SpilledRow(i);
  }
  int NumberOfComponents() const override { return components.Count() + spilled; }

  /// The rows that lie side by side: all of them, unless some have spilled.
  std::span<T> DenseRows() { return components; }

  void Append(T&& value) {
    if (pinned && components.Count() == components.Capacity()) [[unlikely]] {
      Spill(std::move(value));
    } else {
      components.Add() = std::move(value);
    }
  }

  void Assign(int idx, T&& value) {
    if (customAssign) {
      customAssign((*this)[idx], value);
    } else {
      (*this)[idx] = std::move(value);
    }
  }

  void SwapAndRemoveComponentMoved(int idx) override {
    T& gap = components[idx];
    components.RemoveLast();
    T& last = *components.end();
    if (&gap != &last) gap = std::move(last);
    last = T();
  }

  void SwapAndRemove(int idx) override {
    if (customReset) customReset(components[idx]);
    SwapAndRemoveComponentMoved(idx);
  }

  void AddComponent() override { Append(T()); }
  std::any Get(int idx) override { return (*this)[idx]; }
  void Set(int idx, const std::any& value) override { (*this)[idx] = std::any_cast<const T&>(value); }
  void SetNewComponent(int idx, const std::any& value) override { Assign(idx, std::any_cast<T>(value)); }
  void SetCustomReset(const std::any& resetFunc) override { customReset = std::any_cast<CustomReset>(resetFunc); }
  void SetCustomAssign(const std::any& assignFunc) override { customAssign = std::any_cast<CustomAssign>(assignFunc); }
  void Resize(int nCapacity) override { components.Resize(nCapacity); }

  void RemoveAll() override {
    for (T& component : components) {
      if (customReset) customReset(component);
      component = T();
    }
    components.Clear();
  }

  void MoveRowTo(int idx, IComponentPool& target) override {
    static_cast<ComponentPool&>(target).Append(std::move(components[idx]));
    SwapAndRemoveComponentMoved(idx);
  }

  void SetNewComponentFrom(int idx, IComponentPool& source, int sourceIdx) override {
    Assign(idx, std::move(static_cast<ComponentPool&>(source)[sourceIdx]));
  }

 private:
  [[gnu::cold]] T& SpilledRow(int i) { return *spill.at(static_cast<std::size_t>(i - components.Count())); }

  [[gnu::cold]] void Spill(T&& value) {
    spill.push_back(std::make_unique<T>(std::move(value)));
    ++spilled;
  }

  void Gather() override {
    for (const std::unique_ptr<T>& row : spill) components.Add() = std::move(*row);
    spill.clear();
    spilled = 0;
  }

  DynamicArray<T> components{64};
  std::vector<std::unique_ptr<T>> spill;
  CustomReset customReset;
  CustomAssign customAssign;
};

struct ComponentPoolProvider {
  static std::unique_ptr<IComponentPool> CreatePool(Type componentType) {
    return ComponentIdManager::GetComponentPoolType(ComponentIdManager::GetComponentId(componentType))();
  }

  template <class T>
  static void AddCustomReset() {}
};

}  // namespace Pelko::Ecs
