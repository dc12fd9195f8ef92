/*
 * Implements the public scene functions as a thin layer over the current engine's SceneRuntime.
 * New objects and clones are built first and entered into the scene afterwards, and it is the
 * entering that sets off their callbacks. Destroy only records its target for the end of the
 * frame, while DestroyNow acts at once. Switching an object or behaviour on or off leads to
 * Settle, which makes the callbacks that are due.
 */
#include "platform/scene/scene.h"

#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/scene/scene_runtime.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

SceneRuntime& Runtime() { return Engine::Current().Runtime(); }

SceneObject& CreateObject(std::string name, SceneRuntime::Shape shape, Ref<Transform> parent) {
  SceneObject& object = Runtime().NewObject(std::move(name), shape, parent.Get());
  // With a parent, NewObject has already linked and settled the object; without one it is still
  // outside the scene.
  if (!parent) Runtime().Enter(object);
  return object;
}

void RefuseTransform(Ref<Behaviour> behaviour) {
  if (behaviour.As<Transform>()) throw std::invalid_argument("a transform ends only with its object");
}

}  // namespace

bool RoutineHandle::Running() const {
  const std::shared_ptr<State> locked = state.lock();
  // An empty owner marks a routine that has ended, even while its state is still stored.
  return locked && locked->owner;
}

void Behaviour::SetEnabled(bool value) {
  // Before OnCreate the flag is only stored; Settle reads it when the object first becomes active.
  if (std::exchange(enabled, value) != value && created) Runtime().Settle(*this);
}

RoutineHandle Behaviour::StartRoutine(Coroutine routine) { return Runtime().StartRoutine(*this, std::move(routine)); }

Coroutine WaitSeconds(float seconds) {
  // Runs at the first step, not at the call. The loop tests after yielding, so even 0 seconds wait
  // for one frame.
  const double end = Time::Now() + seconds;
  do {
    co_yield nextFrame;
  } while (Time::Now() < end);
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) Runtime().Settle(*this);
}

Behaviour& SceneObject::Add(const TypeInfo& type) { return Runtime().Attach(*this, type); }

SceneObject& Scene::Create(std::string name, Ref<Transform> parent) {
  return CreateObject(std::move(name), SceneRuntime::Shape::Plain, parent);
}

SceneObject& Scene::CreateRect(std::string name, Ref<Transform> parent) {
  return CreateObject(std::move(name), SceneRuntime::Shape::Rect, parent);
}

SceneObject& Scene::Clone(const SceneObject& original, Ref<Transform> parent) {
  SceneObject& copy = Runtime().CopyDormant(original);
  Runtime().Enter(copy, parent.Get());
  return copy;
}

SceneObject& Scene::Clone(const SceneObject& original, const Vector3& position, const Quaternion& rotation) {
  SceneObject& copy = Runtime().CopyDormant(original);
  // The copy is still dormant here, so its OnCreate already finds the new pose.
  copy.GetTransform().SetPose(position, rotation);
  Runtime().Enter(copy);
  return copy;
}

void Scene::Destroy(Ref<SceneObject> object) {
  if (object) Runtime().DestroyLater(object);
}

void Scene::Destroy(Ref<Behaviour> behaviour) {
  // Comes before the null check, but an empty Ref is no Transform and passes.
  RefuseTransform(behaviour);
  if (behaviour) Runtime().DestroyLater(behaviour);
}

void Scene::DestroyNow(Ref<SceneObject> object) {
  if (object) Runtime().DestroyNow(*object);
}

void Scene::DestroyNow(Ref<Behaviour> behaviour) {
  RefuseTransform(behaviour);
  if (behaviour) Runtime().DestroyNow(*behaviour);
}

bool Scene::Doomed(const SceneObject& object) {
  // Only the doomed object itself is on record, so its descendants find out by walking up.
  for (Ref<Transform> at = object.GetTransform(); at; at = at->Parent()) {
    if (Runtime().Doomed(at->GetObject())) return true;
  }
  return false;
}

bool Scene::Doomed(const Behaviour& behaviour) { return Runtime().Doomed(behaviour) || Doomed(behaviour.GetObject()); }

void Scene::KeepAcrossScenes(SceneObject& object) { Runtime().KeepAcrossScenes(object); }

std::vector<Ref<SceneObject>> Scene::Roots() { return {Runtime().Roots().begin(), Runtime().Roots().end()}; }

Ref<SceneObject> Scene::Find(std::string_view name) {
  for (const Ref<Transform> transform : FindAll<Transform>()) {
    if (transform->GetObject().name == name) return transform->GetObject();
  }
  return {};
}

}  // namespace platform
