/*
 * Stores the objects, keeps their hierarchy and makes the behaviours' callbacks. Changes of
 * activity end in Settle, which compares what a behaviour should be now with its flags and calls
 * what is due. Running behaviours sit on one list per phase, filled by Subscribe and walked by
 * RunStart and Run. Callbacks may re-enter this class, so flags change before a callback is made,
 * growing lists are walked by index, and destroyed things stay in memory until FreeDestroyed.
 */
#include "platform/scene/scene_runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

constexpr std::size_t Index(Phase phase) { return static_cast<std::size_t>(phase); }

}  // namespace

/// Parents first. `visit` must not change the hierarchy.
template <class Visit>
void SceneRuntime::Walk(SceneObject& object, const Visit& visit) {
  visit(object);
  for (Transform* child : object.transform->children) Walk(*child->object, visit);
}

// Contains an exception, so that the other behaviours still get their turn. The object must
// outlive the callback because its name is used in the report.
template <class Callback>
void SceneRuntime::Call(Behaviour& behaviour, const Callback& callback) {
  try {
    std::invoke(callback, behaviour);
  } catch (...) {
    engine.ReportException(behaviour.object->name);
  }
}

// Building

SceneObject& SceneRuntime::NewObject(std::string name, Shape shape, Transform* parent) {
  if (parent && parent->object->dying) throw std::logic_error(parent->object->name + " is being destroyed");

  SceneObject& object = *objects.emplace_back(new SceneObject());
  // Lets Bury find the object's slot without a search.
  object.storageIndex = objects.size() - 1;
  object.name = std::move(name);
  const TypeInfo& transformType = shape == Shape::Rect ? TypeOf<RectTransform>() : TypeOf<Transform>();
  object.transform = &static_cast<Transform&>(Attach(object, transformType));
  if (parent) {
    // The object takes its parent's side, scene or template. Without a parent it stays dormant
    // until Enter.
    object.inScene = parent->object->inScene;
    Link(*object.transform, parent);
    Settle(object);
  }
  return object;
}

Behaviour& SceneRuntime::Attach(SceneObject& object, const TypeInfo& type) {
  std::unique_ptr<Creatable> made = type.create ? type.create() : nullptr;
  auto* behaviour = dynamic_cast<Behaviour*>(made.get());
  // An object has exactly one transform. NewObject can attach it because `transform` is still null
  // at that moment.
  if (!behaviour || (object.transform && dynamic_cast<Transform*>(behaviour))) {
    throw std::invalid_argument(type.name + " is not a behaviour that can be added to an object");
  }
  object.behaviours.emplace_back(static_cast<Behaviour*>(made.release()));
  behaviour->object = &object;
  behaviour->type = &type;
  // Ownership and both back pointers must be in place by now, since this may run OnCreate. On an
  // inactive object it calls nothing.
  Settle(*behaviour);
  return *behaviour;
}

SceneObject& SceneRuntime::CopyDormant(const SceneObject& original) {
  CloneMap clones;
  SceneObject& root = CopyTree(original, nullptr, clones);
  // A second pass, because a reference may lead to an object that is copied later than the one
  // holding it.
  Walk(root, [&](SceneObject& object) {
    for (const auto& behaviour : object.behaviours) behaviour->type->Remap(behaviour->Self(), clones);
  });
  return root;
}

SceneObject& SceneRuntime::CopyTree(const SceneObject& original, Transform* parent, CloneMap& clones) {
  const bool isRect = dynamic_cast<const RectTransform*>(original.transform) != nullptr;
  SceneObject& copy = NewObject(original.name, isRect ? Shape::Rect : Shape::Plain, parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.activeSelf = original.activeSelf;
  clones[&original] = &copy;

  for (const auto& source : original.behaviours) {
    // NewObject has already made the copy's transform, so it is filled in rather than attached
    // again.
    Behaviour& target = source.get() == original.transform ? *copy.transform : Attach(copy, *source->type);
    target.enabled = source->enabled;
    source->type->Copy(source->Self(), target.Self());
    clones[source.get()] = &target;
  }
  for (const Transform* child : original.transform->children) CopyTree(*child->object, copy.transform, clones);
  return copy;
}

void SceneRuntime::Enter(SceneObject& root, Transform* parent) {
  if (parent && (!parent->object->inScene || parent->object->dying)) {
    // The copy would otherwise stay in storage with nobody holding it.
    DestroyNow(root);
    throw std::logic_error(parent->object->name + " is not part of the scene");
  }
  // Activity depends on inScene, so the whole tree is marked before Settle looks at it.
  Walk(root, [](SceneObject& object) { object.inScene = true; });
  Link(*root.transform, parent);
  Settle(root);
}

// The hierarchy

void SceneRuntime::Link(Transform& transform, Transform* parent) {
  transform.parent = parent;
  if (parent) {
    parent->children.push_back(&transform);
  } else {
    roots.push_back(transform.object);
  }
  transform.MarkStale();
}

void SceneRuntime::Unlink(Transform& transform) {
  if (transform.parent) {
    std::erase(transform.parent->children, &transform);
  } else {
    std::erase(roots, transform.object);
  }
  transform.parent = nullptr;
}

void SceneRuntime::Reparent(Transform& transform, Transform* parent) {
  const SceneObject& object = *transform.object;
  const char* obstacle = nullptr;
  if (object.dying || (parent && parent->object->dying)) obstacle = "it or its new parent is being destroyed";
  // No parent counts as the scene's root, so a template's object cannot be moved there.
  if (object.inScene != (!parent || parent->object->inScene)) obstacle = "a template and the scene do not mix";
  if (parent && parent->IsUnder(transform)) obstacle = "it would be its own ancestor";
  if (obstacle) throw std::logic_error("cannot change the parent of " + object.name + ": " + obstacle);

  Unlink(transform);
  Link(transform, parent);
}

void SceneRuntime::KeepAcrossScenes(SceneObject& object) {
  if (object.transform->parent) object.transform->SetParent({});
  object.survivesSceneChange = true;
}

// Activity

void SceneRuntime::QueueActivityChanges(SceneObject& object) {
  const Transform* parent = object.transform->parent;
  const bool active = object.inScene && object.activeSelf && !object.dying && (!parent || parent->object->active);
  // An unchanged object cannot change its descendants' state, so the walk stops here. Parents are
  // updated before their children, which read the parent's flag.
  if (active == object.active) return;
  object.active = active;
  for (const auto& behaviour : object.behaviours) pending.push_back(behaviour.get());
  for (Transform* child : object.transform->children) QueueActivityChanges(*child->object);
}

void SceneRuntime::Settle(SceneObject& object) {
  // The whole tree changes before the first callback, so that an OnCreate can find any object of a new scene.
  const std::size_t first = pending.size();
  QueueActivityChanges(object);
  // `pending` serves as a stack for nested calls. If 3 entries are queued and a callback settles
  // another tree, that call starts at 3, handles its own and cuts the list back to 3.
  for (std::size_t i = first; i < pending.size(); ++i) Settle(*pending[i]);
  pending.resize(first);
}

void SceneRuntime::Settle(Behaviour& behaviour) {
  // Asked again after each callback, because an OnCreate may deactivate or destroy its own object.
  const auto present = [&] { return behaviour.object->active && !behaviour.dying; };
  if (present() && !std::exchange(behaviour.created, true)) Call(behaviour, &Behaviour::OnCreate);

  if (!present()) {
    // Deactivation ends the routines, but disabling the behaviour alone does not. Only the owner
    // is cleared here, which keeps the list intact for a StepRoutines in progress.
    for (const auto& state : routines) {
      if (state->owner.Id() == behaviour.Id()) state->owner = {};
    }
  }

  const bool running = present() && behaviour.enabled;
  // The flag changes before the callback, so a nested Settle does not repeat OnEnable or
  // OnDisable.
  if (std::exchange(behaviour.running, running) == running) return;
  if (running) Subscribe(behaviour);
  Call(behaviour, running ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

// Destruction

void SceneRuntime::Finish(Behaviour& behaviour) {
  // With this set, Settle sees the behaviour as absent and makes the OnDisable that is due.
  // OnDestroy follows only if OnCreate was made.
  behaviour.dying = true;
  Settle(behaviour);
  if (std::exchange(behaviour.created, false)) Call(behaviour, &Behaviour::OnDestroy);
}

void SceneRuntime::DestroyNow(Behaviour& behaviour) {
  if (behaviour.dying || behaviour.object->dying) return;
  Finish(behaviour);
  behaviour.Retire();
  auto& siblings = behaviour.object->behaviours;
  // Looked up after the callbacks, which may have changed the list.
  const auto place = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
  // Kept alive, as the behaviour may be destroying itself from one of its own methods.
  destroyed.push_back(std::move(*place));
  siblings.erase(place);
}

void SceneRuntime::DestroyNow(SceneObject& object) {
  if (object.dying) return;
  // Marking the whole tree first makes nested DestroyNow calls on its members return at once, and
  // stops callbacks from adding children to it.
  Walk(object, [](SceneObject& member) { member.dying = true; });
  // Every OnDisable that this brings comes before the first OnDestroy below.
  Settle(object);

  const std::size_t first = pending.size();
  Walk(object, [&](SceneObject& member) {
    for (const auto& behaviour : member.behaviours) pending.push_back(behaviour.get());
  });
  for (std::size_t i = first; i < pending.size(); ++i) Finish(*pending[i]);
  pending.resize(first);

  if (!Object::Resolve(object.Id())) return;  // A callback destroyed an ancestor, which took it along.
  Unlink(*object.transform);
  Walk(object, [&](SceneObject& member) { Bury(member); });
}

void SceneRuntime::Bury(SceneObject& object) {
  object.Retire();
  for (const auto& behaviour : object.behaviours) behaviour->Retire();

  // The last object fills the gap: burying slot 2 of 5 moves the object from slot 4 to slot 2 and
  // gives it that index.
  objects.back()->storageIndex = object.storageIndex;
  std::swap(objects[object.storageIndex], objects.back());
  destroyed.push_back(std::move(objects.back()));
  objects.pop_back();
}

void SceneRuntime::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed.size(); ++i) {  // An OnDestroy may add to the list.
    // A Ref whose target has died since it was recorded matches neither branch.
    if (const auto object = doomed[i].As<SceneObject>()) {
      DestroyNow(*object);
    } else if (const auto behaviour = doomed[i].As<Behaviour>()) {
      DestroyNow(*behaviour);
    }
  }
  doomed.clear();
}

// No destroyed behaviour may still be inside a callback here; RunFrame calls it after the
// behaviours' phases.
void SceneRuntime::FreeDestroyed() {
  // Routines go first: their locals may still refer to their behaviour.
  std::erase_if(routines, [](const auto& state) { return !state->owner; });
  destroyed.clear();
}

void SceneRuntime::ClearScene() {
  // Searched anew each time, because an OnDestroy may make and destroy other roots.
  for (;;) {
    const auto root = std::ranges::find(roots, false, &SceneObject::survivesSceneChange);
    if (root == roots.end()) break;
    DestroyNow(**root);
  }
  FreeDestroyed();
}

void SceneRuntime::ClearEverything() {
  ClearScene();
  while (!roots.empty()) DestroyNow(*roots.front());
  FreeDestroyed();
  // What is left was never under a root, such as templates, and goes without callbacks.
  objects.clear();
}

// The frame

void SceneRuntime::Subscribe(Behaviour& behaviour) {
  // The Start bit is set once OnStart is due to run. Until then the loop covers phase 0 alone, so
  // no other phase reaches a behaviour before its OnStart. `listed` prevents a second entry after
  // a quick disable and enable.
  const bool started = behaviour.unsubscribed[Index(Phase::Start)];
  for (std::size_t phase = 0; phase < (started ? subscribers.size() : 1); ++phase) {
    if (behaviour.unsubscribed[phase] || behaviour.listed[phase]) continue;
    behaviour.listed.set(phase);
    subscribers[phase].emplace_back(behaviour);
  }
}

void SceneRuntime::RunStart() {
  auto& newcomers = subscribers[Index(Phase::Start)];
  for (std::size_t i = 0; i < newcomers.size(); ++i) {  // Those that an OnStart makes start in this frame too.
    Behaviour* behaviour = newcomers[i].Get();
    if (!behaviour) continue;
    // Cleared even if the behaviour has stopped, so that enabling it later lists it again.
    behaviour->listed.reset(Index(Phase::Start));
    if (!behaviour->running) continue;
    behaviour->Unsubscribe(Phase::Start);
    Subscribe(*behaviour);
    Call(*behaviour, &Behaviour::OnStart);
  }
  newcomers.clear();
}

void SceneRuntime::Run(Phase phase, void (*beforeEach)()) {
  // The order must match the Phase enum, whose value is the index.
  static constexpr std::array callbacks{&Behaviour::OnStart, &Behaviour::OnFixedStep, &Behaviour::OnFrame,
                                        &Behaviour::OnLateFrame, &Behaviour::OnOverlay};
  const std::size_t index = Index(phase);
  auto& list = subscribers[index];
  // The count is fixed beforehand, so behaviours that subscribe during the run wait for the next
  // one.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Behaviour* behaviour = list[i].Get();
    if (!behaviour || !behaviour->running) continue;
    if (beforeEach) beforeEach();
    Call(*behaviour, callbacks[index]);
  }
  // Entries are dropped only after the loop, so indices hold during it. This removes the dead, the
  // stopped and those whose default callback has unsubscribed.
  std::erase_if(list, [&](Ref<Behaviour> behaviour) {
    if (!behaviour) return true;
    behaviour->listed[index] = behaviour->running && !behaviour->unsubscribed[index];
    return !behaviour->listed[index];
  });
}

RoutineHandle SceneRuntime::StartRoutine(Behaviour& owner, Coroutine routine) {
  if (!routine) throw std::invalid_argument("an empty routine was started on " + owner.object->name);
  if (!owner.object->active) throw std::logic_error("a routine was started on inactive " + owner.object->name);
  // A shared copy, because the first step may start other routines and make the list reallocate.
  const auto state = routines.emplace_back(new RoutineHandle::State{std::move(routine), owner});
  Step(*state);
  return RoutineHandle(state);
}

void SceneRuntime::StepRoutines() {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    RoutineHandle::State& state = *routines[i];
    // Routines started during this loop are appended and reached too, but they have already taken
    // this frame's step.
    if (state.owner && state.lastFrame != Time::FrameCount()) Step(state);
  }
}

void SceneRuntime::Step(RoutineHandle::State& state) {
  state.lastFrame = Time::FrameCount();
  // Stays false if the step throws, so a failed routine ends like a finished one.
  bool goesOn = false;
  Call(*state.owner, [&](Behaviour&) { goesOn = state.routine.Step(Coroutine::Nesting::AtOnce); });
  if (!goesOn) state.owner = {};
}

}  // namespace platform
