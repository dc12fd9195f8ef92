#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

class Engine;

struct RoutineHandle::State {
  Coroutine routine;
  Ref<Behaviour> owner;  ///< Emptied to stop the routine, which may be in the middle of its own step.
  std::int64_t lastFrame = 0;
};

/// Owns every scene object and makes every callback. Private to the platform.
///
/// A tree is built *dormant*, outside the scene, where it gets no callbacks; Enter then brings it in whole. Templates
/// are trees that never enter. Any callback may destroy anything, so a destroyed object only loses its id at first
/// and keeps its memory until FreeDestroyed, which runs when no callback is on the stack.
class SceneRuntime {
 public:
  enum class Shape { Plain, Rect };

  explicit SceneRuntime(Engine& engine) : engine(engine) {}

  /// Under `parent` and sharing its fate, or else the root of a dormant tree.
  SceneObject& NewObject(std::string name, Shape shape, Transform* parent);
  SceneObject& CopyDormant(const SceneObject& original);
  void Enter(SceneObject& root, Transform* parent = nullptr);

  Behaviour& Attach(SceneObject& object, const TypeInfo& type);
  void Reparent(Transform& transform, Transform* parent);

  /// Makes the callbacks that a change of switches or parents has made due.
  void Settle(SceneObject& object);
  void Settle(Behaviour& behaviour);

  void DestroyLater(Ref<Object> target) { doomed.push_back(target); }
  bool Doomed(const Object& target) const {
    return std::ranges::find(doomed, target.Id(), &Ref<Object>::Id) != doomed.end();
  }
  void DestroyNow(SceneObject& object);
  void DestroyNow(Behaviour& behaviour);
  void DestroyDoomed();
  void FreeDestroyed();

  void KeepAcrossScenes(SceneObject& object);
  void ClearScene();
  void ClearEverything();
  const std::vector<SceneObject*>& Roots() const { return roots; }

  void RunStart();
  void Run(Phase phase, void (*beforeEach)() = nullptr);
  RoutineHandle StartRoutine(Behaviour& owner, Coroutine routine);
  void StepRoutines();

 private:
  template <class Visit>
  static void Walk(SceneObject& object, const Visit& visit);
  template <class Callback>
  void Call(Behaviour& behaviour, const Callback& callback);

  SceneObject& CopyTree(const SceneObject& original, Transform* parent, CloneMap& clones);
  void Link(Transform& transform, Transform* parent);
  void Unlink(Transform& transform);
  void QueueActivityChanges(SceneObject& object);
  void Subscribe(Behaviour& behaviour);
  void Finish(Behaviour& behaviour);
  void Bury(SceneObject& object);
  void Step(RoutineHandle::State& state);

  Engine& engine;
  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<SceneObject*> roots;
  std::array<std::vector<Ref<Behaviour>>, static_cast<std::size_t>(Phase::Count)> subscribers;
  std::vector<Behaviour*> pending;  // A stack: a callback's own changes are queued above its caller's.
  std::vector<Ref<Object>> doomed;
  std::vector<std::unique_ptr<Object>> destroyed;
  std::vector<std::shared_ptr<RoutineHandle::State>> routines;
};

}  // namespace platform
