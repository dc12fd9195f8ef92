#pragma once

#include <bitset>
#include <memory>

#include "platform/core/coroutine.h"
#include "platform/fwd.h"
#include "platform/types/ref.h"
#include "platform/types/type_info.h"

namespace platform {

/// The callbacks that the engine makes over and over.
enum class Phase { Start, FixedStep, Frame, LateFrame, Overlay, Count };

/// Names a routine that was started on a behaviour.
class RoutineHandle {
 public:
  struct State;

  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<State>& state) : state(state) {}

  bool Running() const;

 private:
  std::weak_ptr<State> state;
};

/// A piece of a scene object, made with SceneObject::Add. A constructor cannot reach the object yet, and a destructor
/// must not reach any other: that is what OnCreate and OnDestroy are for.
class Behaviour : public Object {
 public:
  SceneObject& GetObject() const { return *object; }
  Transform& GetTransform() const;

  /// The class that it was made as.
  const TypeInfo& Type() const { return *type; }
  Instance Self() { return {dynamic_cast<void*>(this), type}; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);

  /// Between OnEnable and OnDisable: enabled, on an object that is active in the scene.
  bool Running() const { return running; }

  /// Takes the routine's first step now and one in each later frame, until it ends or the object is deactivated or
  /// destroyed. A routine that it yields also starts at once. Throws when the object is not active.
  RoutineHandle StartRoutine(Coroutine routine);

  // The loader stands in for an editor and calls these two on every behaviour of a file, before any OnCreate: first
  // OnReset, then, with the whole tree's fields applied, OnValidate. Throw from either to reject the file.
  virtual void OnReset() {}
  virtual void OnValidate() {}

  // Called only by DrawGizmos.
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

 protected:
  /// Once, when the object is first active in the scene, even if the behaviour is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Only after an OnCreate.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class SceneRuntime;

  // Override these, but do not call them: a default takes the behaviour off that phase's list, so that the many
  // behaviours without work in a phase cost nothing.
  virtual void OnStart() {}
  virtual void OnFixedStep() { Unsubscribe(Phase::FixedStep); }
  virtual void OnFrame() { Unsubscribe(Phase::Frame); }
  virtual void OnLateFrame() { Unsubscribe(Phase::LateFrame); }
  /// The immediate-mode overlay's pass, once for each picture drawn.
  virtual void OnOverlay() { Unsubscribe(Phase::Overlay); }

  using Phases = std::bitset<static_cast<std::size_t>(Phase::Count)>;

  void Unsubscribe(Phase phase) { unsubscribed.set(static_cast<std::size_t>(phase)); }

  SceneObject* object = nullptr;  // Its owner, which outlives it.
  const TypeInfo* type = nullptr;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool dying = false;
  Phases unsubscribed;
  Phases listed;
};

/// Ends in the first frame that begins at least `seconds` of game time after its first step.
Coroutine WaitSeconds(float seconds);

}  // namespace platform
