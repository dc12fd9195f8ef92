// A long random run of two worlds, each beside a model that has no archetypes, pools or rows to get wrong. Hooks read
// and change other entities, iterations nest within and across the worlds, components are disabled and enabled in
// them, and copies of the third component fail now and then.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

#include "ecs/world_fixture.h"

namespace Pelko::Ecs {
namespace {

constexpr int nComponents = 3;
constexpr int nTags = 2;
constexpr int firstHookValue = 100'000'000;  ///< Values that hooks give lie apart from those that the run gives.
constexpr int copiedComponent = 2;           ///< CopyThrows, whose copies fail as `CopyThrows::failAt` says.

/// What the model throws where the world's copy fails.
struct ModelFailure {};

/// Components in the low bits, then tags.
using Shape = unsigned;
constexpr Shape ComponentBit(int component) { return 1u << component; }
constexpr Shape TagBit(int tag) { return 1u << (nComponents + tag); }
constexpr Shape componentBits = (1u << nComponents) - 1;

/// A hook's call, with what it read.
struct HookCall {
  bool operator==(const HookCall&) const = default;

  bool isReset;
  int component;
  int value;
  long long seen;
};

void PrintTo(const HookCall& call, std::ostream* os) {
  *os << (call.isReset ? "reset " : "assign ") << call.component << " of " << call.value << ", seeing " << call.seen;
}

/// What a hook given a value does: the same in a world and in its model.
struct HookAction {
  enum Kind { none, readOwn, readOther, change, destroy, spawn };

  HookAction(int value, int numberOfEntities) {
    const std::uint32_t mixed = static_cast<std::uint32_t>(value) * 2654435761u;
    const int roll = static_cast<int>(mixed >> 27);  // Below 32.
    kind = roll < 3    ? readOwn
           : roll < 6  ? readOther
           : roll < 10 ? change
           : roll < 12 ? destroy
           : roll < 13 ? spawn
                       : none;
    target = static_cast<int>((mixed >> 3) % static_cast<unsigned>(numberOfEntities));
    bit = static_cast<int>((mixed >> 13) % (nComponents + nTags));
    add = (mixed >> 19 & 1) != 0;
  }

  /// Whether it acts on `target`, which must be none of the entities whose hooks are at work.
  bool ChangesTarget(int own, const std::vector<int>& running) const {
    return (kind == change || kind == destroy) && target != own && std::ranges::count(running, target) == 0;
  }

  Kind kind;
  int target;
  int bit;
  bool add;
};

/// Entities are numbered in the order of their creation, and no number is used twice. A change to an entity waits
/// while the entity's shape is locked by an iteration or by hooks at work, and while earlier changes to it wait.
class Model {
 public:
  struct State {
    bool alive = true;
    bool placed = false;  ///< False until the first component or tag; no filter sees it before.
    Shape shape = 0;
    std::array<int, nComponents> values{};
    std::map<int, int> aside;  ///< Disabled components' values.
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
    if (IsLocked(entity)) {
      pending.insert(entity);
      return doomed.push_back(entity);
    }
    DestroyNow(entity);
    Complete();
  }

  /// Adds the component or tag `bit` when there is a value, and removes it otherwise.
  void Change(int entity, int bit, std::optional<int> value) {
    if (!entities[entity].alive) return;
    if (IsLocked(entity)) return Queue({entity, bit, value ? add : remove, value.value_or(0)});
    const Shape before = entities[entity].shape;
    Move(entity, WithBit(before, bit, value.has_value()));
    if (value && bit < nComponents) Store(entity, bit, *value, before != entities[entity].shape);
    Complete();
  }

  void Disable(int entity, int component) {
    State& state = entities[entity];
    if (!state.alive) return;
    if (IsLocked(entity)) return Queue({entity, component, disable, 0});
    if (!(state.shape & ComponentBit(component))) return;
    Copy(component);
    state.aside[component] = state.values[component];
    Change(entity, component, std::nullopt);
  }

  void Enable(int entity, int component) {
    State& state = entities[entity];
    if (!state.alive) return;
    if (IsLocked(entity)) return Queue({entity, component, enable, 0});
    const auto aside = state.aside.find(component);
    if (aside == state.aside.end()) return;
    const int value = aside->second;
    state.aside.erase(aside);
    Change(entity, component, value);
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
    Complete();
  }

  /// Run by every hook call of the model, on the entity whose value it is given.
  std::function<void(bool isReset, int entity, int component, int value)> hook;
  /// Counts down as `CopyThrows::failAt` does, shared by the models of both worlds.
  int* copiesUntilFailure = nullptr;

  std::vector<State> entities;
  std::vector<HookCall> hookCalls;
  std::vector<Held> held;
  std::vector<int> runningHooks;  ///< The entities whose hooks are at work, outermost first.
  int hookValues = firstHookValue;

 private:
  enum Kind { add, remove, disable, enable, nothing };
  struct Queued {
    int entity;
    int bit;
    Kind kind;
    int value;
  };

  static Shape WithBit(Shape shape, int bit, bool set) { return set ? shape | 1u << bit : shape & ~(1u << bit); }

  /// A value of the component is copied, for disabling or enabling it.
  void Copy(int component) {
    int& left = *copiesUntilFailure;
    if (component == copiedComponent && left > 0 && --left == 0) throw ModelFailure();
  }

  bool IsLocked(int entity) const {
    const State& state = entities[entity];
    const auto holds = [&](const std::set<Shape>& locked) { return locked.contains(state.shape); };
    return (state.placed && (std::ranges::any_of(locks, holds) || std::ranges::any_of(hookLocks, holds))) ||
           pending.contains(entity);
  }

  void Queue(Queued change) {
    pending.insert(change.entity);
    queue.push_back(change);
  }

  /// Runs hooks on the entity's values while `shapes` are locked.
  template <class Hooks>
  void Locked(std::set<Shape> shapes, const Hooks& hooks) {
    hookLocks.push_back(std::move(shapes));
    hooks();
    hookLocks.pop_back();
  }

  /// Hooks may spawn entities, so the state is looked up after them.
  void Move(int entity, Shape shape) {
    const Shape before = entities[entity].shape;
    if (shape == before) return;
    if (const Shape leaving = entities[entity].placed ? before & ~shape & componentBits : 0) {
      Locked({before, shape}, [&] {
        for (int c = 0; c < nComponents; ++c) {
          if (leaving & ComponentBit(c)) hook(true, entity, c, entities[entity].values[c]);
        }
      });
    }
    State& state = entities[entity];
    if (state.placed) std::erase_if(held, [&](const Held& h) { return h.shape == state.shape; });
    for (int c = 0; c < nComponents; ++c) {
      if (shape & ~state.shape & ComponentBit(c)) state.values[c] = 0;  // A new row, until its value is stored.
    }
    state.placed |= shape != 0;
    state.shape = shape;
    shapesSeen.insert(shape);
  }

  void DestroyNow(int entity) {
    const Shape shape = entities[entity].shape;
    if (entities[entity].placed && shape & componentBits) {
      Locked({shape}, [&] {
        for (int c = 0; c < nComponents; ++c) {
          if (shape & ComponentBit(c)) hook(true, entity, c, entities[entity].values[c]);
        }
      });
      std::erase_if(held, [&](const Held& h) { return h.shape == shape; });
    }
    entities[entity] = {.alive = false};
  }

  void Store(int entity, int component, int value, bool throughHook) {
    entities[entity].values[component] = value;
    if (throughHook) Locked({entities[entity].shape}, [&] { hook(false, entity, component, value); });
  }

  /// The end of a change, or of an iteration: what waits is applied once nothing is locked.
  void Complete() {
    if (locks.empty() && hookLocks.empty() && !applying && (!queue.empty() || !doomed.empty())) ApplyQueues();
  }

  /// Rounds, each of what was queued before it began: destructions, every entity's one move, then the values. A copy
  /// that fails while the round is resolved fails it before any entity moves: the rest of the queues is dropped.
  void ApplyQueues() {
    applying = true;
    while (!queue.empty() || !doomed.empty()) {
      std::vector<Queued> round = std::exchange(queue, {});
      for (const int entity : std::exchange(doomed, {})) {
        if (entities[entity].alive) DestroyNow(entity);
      }

      std::map<int, Shape> shapes;
      std::vector<int> moves, tagMoves;
      std::map<int, std::map<int, int>> asideBefore;
      try {
        for (std::size_t i = 0; i < round.size(); ++i) {
          Queued& change = round[i];
          if (!entities[change.entity].alive) change.kind = nothing;
          asideBefore.try_emplace(change.entity, entities[change.entity].aside);
          Resolve(round, i);
          if (change.kind == nothing) continue;
          Shape& shape = shapes.try_emplace(change.entity, entities[change.entity].shape).first->second;
          shape = WithBit(shape, change.bit, change.kind == add);
          (change.bit < nComponents ? moves : tagMoves).push_back(change.entity);
        }
      } catch (const ModelFailure&) {
        for (auto& [entity, aside] : asideBefore) entities[entity].aside = std::move(aside);
        queue.clear();
        doomed.clear();
        pending.clear();
        applying = false;
        throw;
      }
      moves.insert(moves.end(), tagMoves.begin(), tagMoves.end());
      for (const int entity : moves) {
        if (entities[entity].alive) Move(entity, shapes[entity]);
      }
      for (const Queued& change : round) {
        const State& state = entities[change.entity];
        if (change.kind == add && change.bit < nComponents && state.alive && state.shape & ComponentBit(change.bit)) {
          Store(change.entity, change.bit, change.value, true);
        }
      }
    }
    pending.clear();
    applying = false;
  }

  /// A disabling takes the latest value that the round gave before it, or else the one that is stored; an enabling
  /// adds what is aside.
  void Resolve(std::vector<Queued>& round, std::size_t i) {
    Queued& change = round[i];
    State& state = entities[change.entity];
    if (change.kind == enable) {
      const auto aside = state.aside.find(change.bit);
      if (aside != state.aside.end()) Copy(change.bit);
      change.kind = aside == state.aside.end() ? nothing : add;
      if (change.kind == add) {
        change.value = aside->second;
        state.aside.erase(aside);
      }
    }
    if (change.kind != disable) return;
    change.kind = nothing;
    for (std::size_t j = i; j-- > 0;) {
      const Queued& earlier = round[j];
      if (earlier.entity != change.entity || earlier.bit != change.bit || earlier.kind == nothing) continue;
      if (earlier.kind == add) {
        Copy(change.bit);
        state.aside[change.bit] = earlier.value;
        change.kind = remove;
      }
      return;
    }
    if (state.shape & ComponentBit(change.bit)) {
      Copy(change.bit);
      state.aside[change.bit] = state.values[change.bit];
      change.kind = remove;
    }
  }

  std::set<Shape> shapesSeen;
  std::vector<std::set<Shape>> locks;      // Of the iterations.
  std::vector<std::set<Shape>> hookLocks;  // Of the changes whose hooks are at work.
  std::set<int> pending;                   // Entities changes to which wait, until the queues are applied.
  std::vector<int> doomed;
  std::vector<Queued> queue;
  bool applying = false;
};

/// A world, its model, and what ties them together.
struct Side {
  explicit Side(World& world) : world(world) { Wiring{world}(withA, redWithB, plainWithCopied); }

  World& world;
  Model model;
  std::vector<Entity> handles;  ///< By the entity's number.
  std::unordered_map<Entity, int> numbers;
  std::unordered_map<int, int> owners;  ///< Of every value given, the entity's number.
  std::vector<HookCall> hookCalls;
  std::vector<int> runningHooks;
  int hookValues = firstHookValue;
  Filter<A> withA;
  Filter<B> redWithB = Filter<B>().Tag<Red>();
  Filter<CopyThrows> plainWithCopied = Filter<CopyThrows>().Exclude<A>().ExcludeTag<Blue>();
};

class RandomRun : public WorldFixture, public testing::WithParamInterface<unsigned> {
 protected:
  RandomRun() {
    for (Side& side : sides) {
      for (int c = 0; c < nComponents; ++c) {
        WithComponent(c, [&]<class T>(T) {
          side.world.SetCustomReset<T>([this, &side, c](T& leaving) { InWorldHook(side, true, c, leaving.value); });
          side.world.SetCustomAssign<T>([this, &side, c](T& row, const T& given) {
            row.value = given.value;  // Copies of the value itself are the world's alone.
            InWorldHook(side, false, c, given.value);
          });
        });
      }
      side.model.hook = [this, &side](bool isReset, int entity, int c, int value) {
        InModelHook(side.model, isReset, entity, c, value);
      };
      side.model.copiesUntilFailure = &copiesUntilFailure;
    }
  }

  ~RandomRun() override { CopyThrows::failAt = 0; }

  void Operate(int depth) {
    ++operations;
    if (Below(100) == 0) CopyThrows::failAt = copiesUntilFailure = 1 + Below(3);
    Side& side = sides[Below(5) == 0 ? 1 : 0];
    const int roll = Below(1000);
    if (roll < 10 && depth < 3) return Iterate(depth);
    if (roll < 180 || side.handles.empty()) return Create(side);

    // Among the most recent, living or not: the older ones thin out and stay as bystanders.
    const int entity = static_cast<int>(side.handles.size()) - 1 - Below(std::min<int>(side.handles.size(), 400));
    if (roll < 230) return roll < 205 ? Hold(side, entity) : WriteThroughHeld(side);
    if (roll < 400) {
      side.handles[entity].Destroy();
      side.model.Destroy(entity);
    } else if (roll < 460) {
      ToggleDisabled(side, entity, Below(nComponents));
    } else {
      Change(side, entity, Below(nComponents + nTags),
             roll < 800 ? std::optional(NewValue(side, entity)) : std::nullopt);
    }
    Compare(side, entity);
  }

  /// Hook calls included, and every entity that a hook spawned.
  void CompareAll(Side& side) {
    ASSERT_EQ(side.handles.size(), side.model.entities.size());
    ASSERT_EQ(side.hookCalls.size(), side.model.hookCalls.size());
    for (std::size_t i = 0; i < side.hookCalls.size(); ++i) ASSERT_EQ(side.hookCalls[i], side.model.hookCalls[i]) << i;
    EXPECT_EQ(side.world.GetNumberOfEntities(), std::ranges::count(side.model.entities, true, &Model::State::alive));
    for (int entity = 0; entity < std::ssize(side.handles) && !HasFailure(); ++entity) Compare(side, entity);
  }

  /// Only the new hook calls, to keep the run short.
  void CompareHookCalls(Side& side) {
    ASSERT_EQ(side.hookCalls.size(), side.model.hookCalls.size());
    ASSERT_EQ(side.handles.size(), side.model.entities.size());
    for (std::size_t& i = compared[&side - sides.data()]; i < side.hookCalls.size(); ++i) {
      ASSERT_EQ(side.hookCalls[i], side.model.hookCalls[i]) << i;
    }
  }

  int operations = 0;
  int deepest = 0;
  int hooksThatChanged = 0;
  int copiesUntilFailure = 0;
  int failedChanges = 0;  ///< Disablings that failed at once.
  int failedRounds = 0;   ///< Queues that failed as they applied.
  World second{64};
  std::array<Side, 2> sides{Side(world), Side(second)};

 private:
  template <class Use>
  static void WithComponent(int component, const Use& use) {
    component == 0 ? use(A()) : component == 1 ? use(B()) : use(CopyThrows());
  }

  /// Whether the world's and the model's sides of one change fail alike, the world's with a copy that fails.
  template <class InWorld, class InModel>
  bool BothFail(const InWorld& inWorld, const InModel& inModel) {
    bool worldFailed = false, modelFailed = false;
    try {
      inWorld();
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), "CopyThrows refused to be copied");
      worldFailed = true;
    }
    try {
      inModel();
    } catch (const ModelFailure&) {
      modelFailed = true;
    }
    EXPECT_EQ(worldFailed, modelFailed);
    EXPECT_EQ(CopyThrows::failAt, copiesUntilFailure);
    return worldFailed;
  }

  int Below(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }

  int NewValue(Side& side, int entity) {
    side.owners[++values] = entity;
    return values;
  }

  /// What a hook sees of an entity, in a world or in its model.
  static long long Seen(const Side& side, int entity) {
    const Entity handle = side.handles[static_cast<std::size_t>(entity)];
    if (!handle.IsAlive()) return -1;
    long long seen = (handle.HasTag<Red>() ? 1 : 0) | (handle.HasTag<Blue>() ? 2 : 0);
    for (int c = 0; c < nComponents; ++c) {
      WithComponent(
          c, [&]<class T>(T) { seen = seen * 31 + (handle.HasComponent<T>() ? handle.GetComponent<T>().value : -7); });
    }
    return seen;
  }
  static long long Seen(const Model& model, int entity) {
    const Model::State& state = model.entities[static_cast<std::size_t>(entity)];
    if (!state.alive) return -1;
    long long seen = state.shape >> nComponents;
    for (int c = 0; c < nComponents; ++c) seen = seen * 31 + (state.shape & ComponentBit(c) ? state.values[c] : -7);
    return seen;
  }

  void InWorldHook(Side& side, bool isReset, int component, int value) {
    const auto owner = side.owners.find(value);
    if (owner == side.owners.end()) return ADD_FAILURE() << "a hook was given a value that nobody gave: " << value;
    const int own = owner->second;
    const HookAction action(value, static_cast<int>(side.handles.size()));
    HookCall& call = side.hookCalls.emplace_back(HookCall{isReset, component, value, 0});
    if (action.kind == HookAction::readOwn) call.seen = Seen(side, own);
    if (action.kind == HookAction::readOther) call.seen = Seen(side, action.target);
    if (!action.ChangesTarget(own, side.runningHooks) && action.kind != HookAction::spawn) return;

    ++hooksThatChanged;
    side.runningHooks.push_back(own);
    if (action.kind == HookAction::destroy) {
      side.handles[static_cast<std::size_t>(action.target)].Destroy();
    } else if (action.kind == HookAction::change) {
      Change(side, action.target, action.bit,
             action.add ? std::optional(NewHookValue(side, action.target)) : std::nullopt, false);
    } else {
      const int spawned = AddHandle(side);
      Change(side, spawned, action.bit % nComponents, NewHookValue(side, spawned), false);
    }
    side.runningHooks.pop_back();
  }

  void InModelHook(Model& model, bool isReset, int own, int component, int value) {
    const HookAction action(value, static_cast<int>(model.entities.size()));
    HookCall& call = model.hookCalls.emplace_back(HookCall{isReset, component, value, 0});
    if (action.kind == HookAction::readOwn) call.seen = Seen(model, own);
    if (action.kind == HookAction::readOther) call.seen = Seen(model, action.target);
    if (!action.ChangesTarget(own, model.runningHooks) && action.kind != HookAction::spawn) return;

    model.runningHooks.push_back(own);
    if (action.kind == HookAction::destroy) {
      model.Destroy(action.target);
    } else if (action.kind == HookAction::change) {
      model.Change(action.target, action.bit, action.add ? std::optional(model.hookValues++) : std::nullopt);
    } else {
      model.Create();
      model.Change(static_cast<int>(model.entities.size()) - 1, action.bit % nComponents, model.hookValues++);
    }
    model.runningHooks.pop_back();
  }

  int NewHookValue(Side& side, int entity) {
    side.owners[side.hookValues] = entity;
    return side.hookValues++;
  }

  int AddHandle(Side& side) {
    const int number = static_cast<int>(side.handles.size());
    side.numbers[side.handles.emplace_back(side.world.NewEntity())] = number;
    return number;
  }

  void Compare(Side& side, int entity) {
    const Entity handle = side.handles[static_cast<std::size_t>(entity)];
    const Model::State& expected = side.model.entities[static_cast<std::size_t>(entity)];
    ASSERT_EQ(handle.IsAlive(), expected.alive);
    Shape shape = (handle.HasTag<Red>() ? TagBit(0) : 0) | (handle.HasTag<Blue>() ? TagBit(1) : 0);
    for (int c = 0; c < nComponents; ++c) {
      WithComponent(c, [&]<class T>(T) {
        ASSERT_EQ(handle.HasDisabledComponent<T>(), expected.aside.contains(c));
        if (!handle.HasComponent<T>()) return;
        shape |= ComponentBit(c);
        ASSERT_EQ(handle.GetComponent<T>().value, expected.values[c]);
      });
    }
    ASSERT_EQ(shape, expected.shape);
    CompareHookCalls(side);
  }

  void Hold(Side& side, int entity) {
    const int component = Below(nComponents);
    WithComponent(component, [&]<class T>(T) {
      const Entity handle = side.handles[static_cast<std::size_t>(entity)];
      if (!handle.HasComponent<T>()) return;
      side.model.held.push_back(
          {entity, component, &handle.GetComponent<T>().value, side.model.entities[entity].shape});
    });
    if (side.model.held.size() > 64) side.model.held.erase(side.model.held.begin());
  }

  void WriteThroughHeld(Side& side) {
    if (side.model.held.empty()) return;
    const Model::Held& held =
        side.model.held[static_cast<std::size_t>(Below(static_cast<int>(side.model.held.size())))];
    int& expected = side.model.entities[held.entity].values[held.component];
    ASSERT_EQ(*held.value, expected);
    *held.value = expected = NewValue(side, held.entity);
    Compare(side, held.entity);
  }

  void Create(Side& side) {
    const int entity = AddHandle(side);
    side.model.Create();
    if (Below(4) > 0) Change(side, entity, Below(nComponents), NewValue(side, entity));
  }

  /// In the world, and in the model unless a hook of the world does it, for which the model's hook stands.
  void Change(Side& side, int entity, int bit, std::optional<int> value, bool inModelToo = true) {
    const Entity handle = side.handles[static_cast<std::size_t>(entity)];
    if (bit < nComponents) {
      WithComponent(bit,
                    [&]<class T>(T) { value ? handle.AddComponent(With<T>(*value)) : handle.RemoveComponent<T>(); });
    } else if (bit == nComponents) {
      value ? handle.AddTag<Red>() : handle.RemoveTag<Red>();
    } else {
      value ? handle.AddTag<Blue>() : handle.RemoveTag<Blue>();
    }
    if (inModelToo) side.model.Change(entity, bit, value);
  }

  void ToggleDisabled(Side& side, int entity, int component) {
    const bool enable = Below(2) == 0;
    failedChanges += BothFail(
        [&] {
          WithComponent(component, [&]<class T>(T) {
            const Entity handle = side.handles[static_cast<std::size_t>(entity)];
            enable ? handle.EnableComponent<T>() : handle.DisableComponent<T>();
          });
        },
        [&] { enable ? side.model.Enable(entity, component) : side.model.Disable(entity, component); });
  }

  void Iterate(int depth) {
    deepest = std::max(deepest, depth + 1);
    Side& side = sides[Below(3) == 0 ? 1 : 0];
    switch (Below(3)) {
      case 0:
        return Iterate(depth, side, side.withA, 0, ComponentBit(0), 0);
      case 1:
        return Iterate(depth, side, side.redWithB, 1, ComponentBit(1) | TagBit(0), 0);
      default:
        return Iterate(depth, side, side.plainWithCopied, 2, ComponentBit(2), ComponentBit(0) | TagBit(1));
    }
  }

  /// Some callbacks operate on the worlds, and afterwards write through the reference that they were handed, which
  /// is kept for later writes too.
  template <class T>
  void Iterate(int depth, Side& side, const Filter<T>& filter, int component, Shape required, Shape forbidden) {
    const std::vector<int> expected = side.model.Lock(required, forbidden);
    std::vector<int> visited;
    // The queues apply as the last iteration over the world ends, and may fail there.
    failedRounds += BothFail(
        [&] {
          filter.ForEach([&](Entity handle, T& held) {
            const int entity = visited.emplace_back(side.numbers.at(handle));
            if (Below(static_cast<int>(expected.size())) >= 4) return;
            for (int i = Below(20); i > 0; --i) Operate(depth + 1);
            if (Below(3) == 0) ToggleDisabled(side, entity, component);
            if (Below(2) == 0) Change(side, entity, Below(nComponents + nTags), NewValue(side, entity));
            ASSERT_EQ(held.value, side.model.entities[entity].values[component]);
            held.value = side.model.entities[entity].values[component] = NewValue(side, entity);
            side.model.held.push_back({entity, component, &held.value, side.model.entities[entity].shape});
          });
        },
        [&] { side.model.Unlock(); });
    std::ranges::sort(visited);
    ASSERT_EQ(visited, expected);
  }

  std::mt19937 random{GetParam()};
  std::array<std::size_t, 2> compared{};
  int values = 0;
};

TEST_P(RandomRun, AgreesWithTheModelHookCallsIncluded) {
  while (operations < 100'000) {
    Operate(0);
    ASSERT_FALSE(HasFailure()) << "at operation " << operations;
  }
  EXPECT_EQ(deepest, 3);
  EXPECT_GT(hooksThatChanged, 1000);
  EXPECT_GT(failedChanges, operations / 20'000);
  EXPECT_GT(failedRounds, operations / 20'000);
  for (Side& side : sides) CompareAll(side);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Values(1u, 2u));

}  // namespace
}  // namespace Pelko::Ecs
