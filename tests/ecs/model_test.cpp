// A long random run of the world beside a model that has no archetypes, pools or rows to get wrong.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

#include "ecs/world_fixture.h"

namespace Pelko::Ecs {
namespace {

constexpr int nComponents = 3;
constexpr int nTags = 2;

/// Components in the low bits, then tags.
using Shape = unsigned;
constexpr Shape ComponentBit(int component) { return 1u << component; }
constexpr Shape TagBit(int tag) { return 1u << (nComponents + tag); }

struct HookCall {
  bool operator==(const HookCall&) const = default;

  bool isReset;
  int component;
  int value;
};

/// Entities are numbered in the order of their creation, and no number is used twice.
class Model {
 public:
  struct State {
    bool alive = true;
    bool placed = false;  ///< False until the first component or tag; no filter sees it before.
    Shape shape = 0;
    std::array<int, nComponents> values{};
  };

  /// A reference into the world's rows, taken while its entity had `shape`. It holds until an entity leaves that shape.
  struct Held {
    int entity;
    int component;
    int* value;
    Shape shape;
  };

  void Create() { entities.emplace_back(); }

  void Destroy(int entity) {
    if (!entities[entity].alive) return;
    if (IsLocked(entity)) return doomed.push_back(entity);
    Reshape(entity, 0);
    entities[entity].alive = false;
  }

  /// Adds the component or tag `bit` when there is a value, and removes it otherwise.
  void Change(int entity, int bit, std::optional<int> value) {
    State& state = entities[entity];
    if (!state.alive) return;
    if (IsLocked(entity)) return queue.push_back({entity, bit, value});
    const Shape before = state.shape;
    Reshape(entity, WithBit(before, bit, value.has_value()));
    if (value && bit < nComponents) Store(entity, bit, *value, before != state.shape);
  }

  /// Returns the entities that the iteration must visit.
  std::vector<int> Lock(Shape required, Shape forbidden) {
    const auto matches = [&](Shape shape) { return (shape & required) == required && !(shape & forbidden); };
    std::set<Shape>& locked = locks.emplace_back();
    for (Shape shape : shapesSeen) {
      if (matches(shape)) locked.insert(shape);
    }
    std::vector<int> visits;
    for (int i = 0; i < std::ssize(entities); ++i) {
      if (entities[i].alive && entities[i].placed && matches(entities[i].shape)) visits.push_back(i);
    }
    return visits;
  }

  void Unlock() {
    locks.pop_back();
    if (locks.empty()) ApplyQueues();
  }

  std::vector<State> entities;
  std::vector<HookCall> hookCalls;
  std::vector<Held> held;

 private:
  struct Queued {
    int entity;
    int bit;
    std::optional<int> value;
  };

  static Shape WithBit(Shape shape, int bit, bool set) { return set ? shape | 1u << bit : shape & ~(1u << bit); }

  /// While earlier changes to it wait, so must the next ones.
  bool IsLocked(int entity) const {
    const bool inLockedShape = entities[entity].placed && std::ranges::any_of(locks, [&](const auto& locked) {
                                 return locked.contains(entities[entity].shape);
                               });
    return inLockedShape || std::ranges::count(doomed, entity) > 0 ||
           std::ranges::any_of(queue, [&](const Queued& change) { return change.entity == entity; });
  }

  void Reshape(int entity, Shape shape) {
    State& state = entities[entity];
    if (state.placed && shape != state.shape)
      std::erase_if(held, [&](const Held& h) { return h.shape == state.shape; });
    for (int c = 0; c < nComponents; ++c) {
      if (state.shape & ~shape & ComponentBit(c)) hookCalls.push_back({true, c, state.values[c]});
    }
    state.placed |= shape != 0;
    state.shape = shape;
    shapesSeen.insert(shape);
  }

  void Store(int entity, int component, int value, bool throughHook) {
    entities[entity].values[component] = value;
    if (throughHook) hookCalls.push_back({false, component, value});
  }

  void ApplyQueues() {
    std::vector<Queued> queue = std::exchange(this->queue, {});
    for (int entity : std::exchange(doomed, {})) Destroy(entity);
    std::erase_if(queue, [&](const Queued& change) { return !entities[change.entity].alive; });

    std::map<int, Shape> shapes;
    std::vector<int> moves;  // Repeats do nothing.
    for (const auto& [entity, bit, value] : queue) {
      if (bit < nComponents) moves.push_back(entity);
      Shape& shape = shapes.try_emplace(entity, entities[entity].shape).first->second;
      shape = WithBit(shape, bit, value.has_value());
    }
    for (const Queued& change : queue) moves.push_back(change.entity);
    for (const int entity : moves) Reshape(entity, shapes[entity]);
    for (const auto& [entity, bit, value] : queue) {
      if (value && bit < nComponents && shapes[entity] & ComponentBit(bit)) Store(entity, bit, *value, true);
    }
  }

  std::set<Shape> shapesSeen;
  std::vector<std::set<Shape>> locks;
  std::vector<int> doomed;
  std::vector<Queued> queue;
};

class RandomRun : public WorldFixture, public testing::WithParamInterface<unsigned> {
 protected:
  RandomRun() {
    for (int c = 0; c < nComponents; ++c) {
      WithComponent(c, [&]<class T>(T) {
        world.SetCustomReset<T>([this, c](T& leaving) { hookCalls.push_back({true, c, leaving.value}); });
        world.SetCustomAssign<T>([this, c](T& row, const T& given) {
          row = given;
          hookCalls.push_back({false, c, given.value});
        });
      });
    }
  }

  void Operate(int depth) {
    ++operations;
    const int roll = Below(1000);
    if (roll < 10 && depth < 3) return Iterate(depth);
    if (roll < 200 || handles.empty()) return Create();

    // Among the most recent, living or not: the older ones thin out and stay as bystanders.
    const int entity = static_cast<int>(handles.size()) - 1 - Below(std::min<int>(handles.size(), 400));
    if (roll < 250) return roll < 225 ? Hold(entity) : WriteThroughHeld();
    if (roll < 450) {
      handles[entity].Destroy();
      model.Destroy(entity);
    } else {
      Change(entity, Below(nComponents + nTags), roll < 800 ? std::optional(operations) : std::nullopt);
    }
    Compare(entity);
  }

  void Compare(int entity) {
    const Entity handle = handles[entity];
    const Model::State& expected = model.entities[entity];
    ASSERT_EQ(handle.IsAlive(), expected.alive);
    Shape shape = (handle.HasTag<Red>() ? TagBit(0) : 0) | (handle.HasTag<Blue>() ? TagBit(1) : 0);
    for (int c = 0; c < nComponents; ++c) {
      WithComponent(c, [&]<class T>(T) {
        if (!handle.HasComponent<T>()) return;
        shape |= ComponentBit(c);
        ASSERT_EQ(handle.GetComponent<T>().value, expected.values[c]);
      });
    }
    ASSERT_EQ(shape, expected.shape);
  }

  int operations = 0;
  int deepest = 0;
  Model model;
  std::vector<Entity> handles;
  std::vector<HookCall> hookCalls;

 private:
  template <class Use>
  static void WithComponent(int component, const Use& use) {
    component == 0 ? use(A()) : component == 1 ? use(B()) : use(C());
  }

  int Below(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }

  void Hold(int entity) {
    const int component = Below(nComponents);
    WithComponent(component, [&]<class T>(T) {
      if (!handles[entity].HasComponent<T>()) return;
      model.held.push_back({entity, component, &handles[entity].GetComponent<T>().value, model.entities[entity].shape});
    });
    if (model.held.size() > 64) model.held.erase(model.held.begin());
  }

  void WriteThroughHeld() {
    if (model.held.empty()) return;
    const Model::Held& held = model.held[static_cast<std::size_t>(Below(static_cast<int>(model.held.size())))];
    int& expected = model.entities[held.entity].values[held.component];
    ASSERT_EQ(*held.value, expected);
    *held.value = expected = -operations;
    Compare(held.entity);
  }

  void Create() {
    numbers[handles.emplace_back(world.NewEntity())] = static_cast<int>(model.entities.size());
    model.Create();
    if (Below(4) > 0) Change(numbers[handles.back()], Below(nComponents), operations);
  }

  void Change(int entity, int bit, std::optional<int> value) {
    const Entity handle = handles[entity];
    if (bit < nComponents) {
      WithComponent(bit,
                    [&]<class T>(T) { value ? handle.AddComponent(With<T>(*value)) : handle.RemoveComponent<T>(); });
    } else if (bit == nComponents) {
      value ? handle.AddTag<Red>() : handle.RemoveTag<Red>();
    } else {
      value ? handle.AddTag<Blue>() : handle.RemoveTag<Blue>();
    }
    model.Change(entity, bit, value);
  }

  void Iterate(int depth) {
    deepest = std::max(deepest, depth + 1);
    switch (Below(3)) {
      case 0:
        return Iterate(depth, withA, 0, ComponentBit(0), 0);
      case 1:
        return Iterate(depth, redWithB, 1, ComponentBit(1) | TagBit(0), 0);
      default:
        return Iterate(depth, plainWithC, 2, ComponentBit(2), ComponentBit(0) | TagBit(1));
    }
  }

  /// Some callbacks operate on the world, and afterwards write through the reference that they were handed, which is
  /// kept for later writes too.
  template <class T>
  void Iterate(int depth, const Filter<T>& filter, int component, Shape required, Shape forbidden) {
    const std::vector<int> expected = model.Lock(required, forbidden);
    std::vector<int> visited;
    filter.ForEach([&](Entity handle, T& held) {
      const int entity = visited.emplace_back(numbers.at(handle));
      if (Below(static_cast<int>(expected.size())) >= 4) return;
      for (int i = Below(20); i > 0; --i) Operate(depth + 1);
      if (Below(2) == 0) Change(entity, Below(nComponents + nTags), operations);
      ASSERT_EQ(held.value, model.entities[entity].values[component]);
      held.value = model.entities[entity].values[component] = -operations;
      model.held.push_back({entity, component, &held.value, model.entities[entity].shape});
    });
    model.Unlock();
    std::ranges::sort(visited);
    ASSERT_EQ(visited, expected);
  }

  std::mt19937 random{GetParam()};
  std::unordered_map<Entity, int> numbers;
  const Filter<A> withA = Wired(Filter<A>());
  const Filter<B> redWithB = Wired(Filter<B>().Tag<Red>());
  const Filter<C> plainWithC = Wired(Filter<C>().Exclude<A>().ExcludeTag<Blue>());
};

TEST_P(RandomRun, AgreesWithTheModelHookCallsIncluded) {
  while (operations < 100'000) {
    Operate(0);
    ASSERT_FALSE(HasFailure()) << "at operation " << operations;
    ASSERT_EQ(hookCalls.size(), model.hookCalls.size()) << "at operation " << operations;
  }
  EXPECT_TRUE(hookCalls == model.hookCalls);
  EXPECT_EQ(deepest, 3);
  EXPECT_EQ(world.GetNumberOfEntities(), std::ranges::count(model.entities, true, &Model::State::alive));
  for (int entity = 0; entity < std::ssize(handles) && !HasFailure(); ++entity) Compare(entity);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Values(1u, 2u));

}  // namespace
}  // namespace Pelko::Ecs
