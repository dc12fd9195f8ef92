#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ecs/wiring.h"

namespace Pelko::Ecs {

struct A : IComponent {
  int value = 0;
};
struct B : IComponent {
  int value = 0;
};
/// Owns heap memory, so that the sanitizers see a row that is lost or moved wrongly.
struct C : IComponent {
  int value = 0;
  std::string ballast = std::string(32, 'c');
};

/// Its default construction fails when `failAt` of them have been made from the time it was set; 0 leaves it alone.
struct Fussy : IComponent {
  Fussy() {
    if (failAt > 0 && --failAt == 0) throw std::runtime_error("Fussy refused to be made");
  }
  explicit Fussy(int value) : value(value) {}

  int value = 0;
  static inline int failAt = 0;
};

/// Its copies fail when `failAt` of them have been made from the time it was set, as Fussy's defaults do; 0 leaves
/// them alone. Its moves cannot fail, and it owns heap memory.
struct CopyThrows : IComponent {
  struct Refusal {
    Refusal() = default;
    Refusal(const Refusal&) { Count(); }
    Refusal(Refusal&&) noexcept = default;
    Refusal& operator=(const Refusal&) {
      Count();
      return *this;
    }
    Refusal& operator=(Refusal&&) noexcept = default;
    ~Refusal() = default;
    static void Count() {
      if (failAt > 0 && --failAt == 0) throw std::runtime_error("CopyThrows refused to be copied");
    }
  };

  int value = 0;
  std::string ballast = std::string(32, 't');
  Refusal refusal;
  static inline int failAt = 0;
};

/// One of every power-of-two alignment from 1 to 4096.
template <std::size_t alignment>
struct alignas(alignment) Aligned : IComponent {
  unsigned char mark = 0;
};

struct Red : ITag {};
struct Blue : ITag {};
template <int n>
struct Flag : ITag {};

template <class T>
T With(int value) {
  return T{.value = value};
}

/// Components A, B, C, DebugNameComp, Fussy, CopyThrows and Aligned<1> to Aligned<4096>; tags Red, Blue and Flag<0> to
/// Flag<7>.
void SetTestTypes();

class WorldFixture : public testing::Test {
 protected:
  /// Only for filters made before the first entity.
  template <class F>
  F Wired(F filter) {
    wiring(filter);
    return filter;
  }

  /// A new entity whose components all hold `value`.
  template <class... Components>
  Entity Spawn(int value = 0) {
    const Entity entity = world.NewEntity();
    (entity.AddComponent(With<Components>(value)), ...);
    return entity;
  }

  /// From now on the hooks of `T` leave lines like "reset A 3" and "assign A 3".
  template <class T>
  void RecordHooks() {
    const std::string name = ComponentIdManager::GetComponentName(ComponentId<T>::Get()) + ' ';
    world.SetCustomReset<T>(
        [=, this](T& leaving) { hooks.push_back("reset " + name + std::to_string(leaving.value)); });
    world.SetCustomAssign<T>([=, this](T& row, const T& given) {
      row = given;
      hooks.push_back("assign " + name + std::to_string(given.value));
    });
  }

  std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

  /// Every entity that `everything` visits is alive and where its slot says, with its archetype's sets, every pool has
  /// a row for each, and there are `visitedEntities` of them.
  static void ExpectSound(const Filter<>& everything, int visitedEntities) {
    int visited = 0;
    for (Archetype* archetype : everything.query->archetypes) {
      for (const auto& pool : archetype->componentPools) {
        ASSERT_EQ(pool->NumberOfComponents(), archetype->entities.Count()) << archetype->ToString();
      }
      for (const Entity& entity : archetype->entities) {
        ++visited;
        ASSERT_TRUE(entity.IsAlive());
        ASSERT_EQ(entity.GetArchetype(), archetype);
        const EntitySets& sets = entity.world->GetSets(entity.id);
        ASSERT_TRUE(sets.componentBitSet.IsSame(archetype->componentBitSet) &&
                    sets.tagBitSet.IsSame(archetype->tagBitSet))
            << entity.ToString() << " in " << archetype->ToString();
      }
    }
    EXPECT_EQ(visited, visitedEntities);
  }

  World world{(SetTestTypes(), 64)};

 private:
  Wiring wiring{world};
  std::vector<std::string> hooks;
};

}  // namespace Pelko::Ecs
