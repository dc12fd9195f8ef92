#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "ecs/world.h"

namespace Pelko::Ecs {

/// What all filters have, whatever components they hand out.
///
/// An iteration locks its archetypes and visits the entities that were in them at that moment, each once. Structural
/// changes to those wait until the last iteration over their world ends, however it ends. Iterations nest freely, also
/// across worlds.
class FilterBase {
 public:
  int NumberOfEntities() const { return query->NumberOfEntities(); }
  bool IsEmpty() const { return query->IsEmpty(); }
  std::string ToString() const;

  /// `visit(Entity)` must not change which entities the archetypes hold.
  template <class Visit>
  void ForEachWithoutLock(Visit&& visit) const {
    for (std::size_t a = 0, archetypes = query->archetypes.size(); a < archetypes; ++a) {
      const DynamicArray<Entity>& entities = query->archetypes[a]->entities;
      for (int i = 0, count = entities.Count(); i < count; ++i) visit(Entity(entities[i]));
    }
  }

  void DestroyAll() const;

  template <ComponentType T>
  void AddComponentAll(const T& value) const {
    ForEachEntity([&](Entity entity) { entity.AddComponent(value); });
  }
  template <ComponentType T>
  void RemoveComponentAll() const {
    ForEachEntity([](Entity entity) { entity.RemoveComponent<T>(); });
  }
  template <TagType T>
  void AddTagAll() const {
    ForEachEntity([](Entity entity) { entity.AddTag<T>(); });
  }
  template <TagType T>
  void RemoveTagAll() const {
    ForEachEntity([](Entity entity) { entity.RemoveTag<T>(); });
  }

  /// Resets the process-wide nesting depth. Not for use during an iteration.
  static void Init();

  // The system manager sets the world, and has filters with equal masks share a query.
  platform::Ref<World> world;
  std::shared_ptr<Query> query = std::make_shared<Query>();

 protected:
  friend struct Iterator;

  /// How many entities each of the query's archetypes held when it was locked.
  using Snapshot = std::span<const int>;

  /// Runs `work(Snapshot)` between a Lock and its Unlock.
  template <class Work>
  void Locked(Work&& work) const {
    const Snapshot snapshot = Lock();
    try {
      work(snapshot);
    } catch (...) {
      Unlock(snapshot);
      throw;
    }
    Unlock(snapshot);
  }

  /// Calls `visit(Entity, Components&...)` for the rows of a snapshot.
  template <class... Components, class Visit>
  void Walk(Snapshot snapshot, Visit&& visit) const {
    for (std::size_t a = 0; a < snapshot.size(); ++a) {
      if (snapshot[a] == 0) continue;
      const Archetype& archetype = *query->archetypes[a];
      WalkRows(archetype.entities, snapshot[a], visit, *archetype.GetComponentPool<Components>()...);
    }
  }

 private:
  /// A function of its own, with the callback inlined into it: amid the calls of its caller the compiler would not
  /// keep the loop's constants in registers.
  template <class Visit, class... Pools>
  [[gnu::noinline]] static void WalkRows(const DynamicArray<Entity>& entities, int count, Visit& visit,
                                         Pools&... pools) {
    // Page by page, since the rows of a page lie side by side. The entity list may grow, and move, during a call; the
    // pages may not. So only it is looked up each time.
    for (int page = 0, start = 0; start < count; start = PoolPages::Start(++page)) {
      const int end = std::min(count, PoolPages::Start(page + 1));
      [&](auto*... rows) {
        for (int i = start; i < end; ++i) visit(Entity(entities.begin()[i]), rows[i - start]...);
      }(pools.Page(page)...);
    }
  }

  template <class Visit>
  void ForEachEntity(const Visit& visit) const {
    Locked([&](Snapshot snapshot) { Walk<>(snapshot, visit); });
  }

  Snapshot Lock() const;
  void Unlock(Snapshot snapshot) const;
};

/// The entities that have all of `Components`, and whatever else the builder calls ask for:
///
///     Filter<TextComp> labels = Filter<TextComp>().Tag<LevelNoTextTag>();
///     labels.ForEach([](Entity entity, TextComp& text) { ... });
template <ComponentType... Components>
class Filter : public FilterBase {
 public:
  Filter() { (query->IncludeComp<Components>(), ...); }

  template <ComponentType T>
  Filter& Exclude() {
    query->ExcludeComp<T>();
    return *this;
  }
  template <TagType T>
  Filter& Tag() {
    query->IncludeTag<T>();
    return *this;
  }
  template <TagType T>
  Filter& ExcludeTag() {
    query->ExcludeTag<T>();
    return *this;
  }

  /// The callback takes the entity and the components, the components alone, the entity alone, or nothing.
  template <class Callback>
  void ForEach(Callback&& iteratorFunc) const {
    Locked([&](Snapshot snapshot) {
      Walk<Components...>(snapshot, [&]([[maybe_unused]] Entity entity, [[maybe_unused]] Components&... components) {
        if constexpr (std::is_invocable_v<Callback&, Entity, Components&...>) {
          iteratorFunc(entity, components...);
        } else if constexpr (std::is_invocable_v<Callback&, Components&...>) {
          iteratorFunc(components...);
        } else if constexpr (std::is_invocable_v<Callback&, Entity>) {
          iteratorFunc(entity);
        } else {
          iteratorFunc();
        }
      });
    });
  }
};

}  // namespace Pelko::Ecs
