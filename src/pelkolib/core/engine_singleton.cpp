/*
 * Finds or makes a singleton's instance by trying the creation types of its attribute in order.
 * Each attempt returns an instance together with a failure message, and the message matters only
 * when the instance is empty. The first success ends the search. Class-specific work goes through
 * the function pointers in SingletonClass, which lets this code stay outside the template.
 */
#include "pelkolib/core/engine_singleton.h"

#include <new>

#include "platform/assets/resources.h"
#include "platform/core/log.h"

namespace PelkoLib::Core {

using namespace platform;

namespace {

using detail::SingletonClass;

/// The instance, or what to say when there is none.
struct Attempt {
  Ref<Behaviour> instance;
  std::string failure;
};

Attempt FindInScene(const SingletonClass& singleton) {
  // The message is filled in even when the search succeeds; GenerateInstance then ignores it.
  return {singleton.findInScene(),
          fmt::format("Cannot find an object with a {} .  Please add one to the scene.", singleton.type.name)};
}

Attempt LoadFromResources(const SingletonClass& singleton) {
  const std::string& name = singleton.type.name;
  const std::string& path = singleton.attribute->resourcesLoadPath;
  if (path.empty()) {
    return {{}, "EngineSingletonAttribute.resourcesLoadPath is not a valid Resources location in " + name};
  }
  const Ref<SceneObject> prefab = Resources::Exists(path) ? Resources::LoadTemplate(path) : nullptr;
  // The component is looked for on the template before cloning, so a wrong prefab leaves no copy
  // behind in the scene. A path that does not exist ends in the same message.
  if (!prefab || !singleton.getFrom(*prefab)) {
    return {{},
            fmt::format("Failed to load prefab with {} component attached to it from folder Resources/{}.  Please add "
                        "a prefab with the component to that location, or update the location.",
                        name, path)};
  }
  const Ref<SceneObject> clone = Scene::Clone(*prefab);
  return {clone ? singleton.getFrom(*clone) : nullptr,
          fmt::format("Failed to create instance of prefab {} with component {}.  Please check your memory constraints",
                      prefab->name, name)};
}

Attempt CreateOnNewObject(const SingletonClass& singleton) {
  const std::string& name = singleton.type.name;
  Ref<SceneObject> object;
  try {
    object = Scene::Create(name + " Singleton");
  } catch (const std::bad_alloc&) {
    // Only running out of memory becomes a failure that lets the next type be tried. Other
    // exceptions pass through to the caller.
    return {{}, "Failed to create gameobject for instance of " + name + ".  Please check your memory constraints."};
  }
  const Ref<Behaviour> added = object->Add(singleton.type);
  // Without its component the new object would stay in the scene as an empty leftover.
  if (!added) Scene::Destroy(object);
  return {added, "Failed to add component of " + name + "to new gameobject.  Please check your memory constraints."};
}

Attempt TryGenerateInstance(const SingletonClass& singleton, EngineSingletonAttribute::Type type) {
  using enum EngineSingletonAttribute::Type;
  if (type == ExistsInScene) return FindInScene(singleton);
  return type == LoadedFromResources ? LoadFromResources(singleton) : CreateOnNewObject(singleton);
}

}  // namespace

EngineSingletonAttribute::EngineSingletonAttribute(Type singletonCreateType, bool destroyInstanceOnLevelLoad,
                                                   std::string resourcesPath)
    : EngineSingletonAttribute(std::vector{singletonCreateType}, destroyInstanceOnLevelLoad, std::move(resourcesPath)) {
}

EngineSingletonAttribute::EngineSingletonAttribute(std::vector<Type> singletonCreateTypePriority,
                                                   bool destroyInstanceOnLevelLoad, std::string resourcesPath)
    : singletonTypePriority(std::move(singletonCreateTypePriority)),
      destroyOnLoad(destroyInstanceOnLevelLoad),
      resourcesLoadPath(std::move(resourcesPath)) {}

Ref<Behaviour> detail::GenerateInstance(const SingletonClass& singleton) {
  if (!singleton.attribute) {
    Log::Error("Cannot find EngineSingleton attribute on {}", singleton.type.name);
    return {};
  }
  Attempt attempt;
  for (const EngineSingletonAttribute::Type type : singleton.attribute->singletonTypePriority) {
    // Each attempt replaces the one before. If ExistsInScene and then LoadedFromResources both
    // fail, only the second message is left to log.
    attempt = TryGenerateInstance(singleton, type);
    if (!attempt.instance) continue;
    if (!singleton.attribute->destroyOnLoad) Scene::KeepAcrossScenes(attempt.instance->GetObject());
    return attempt.instance;
  }
  // The message is still empty when the list of types was empty, and then nothing is logged.
  if (!attempt.failure.empty()) Log::Error("{}", attempt.failure);
  return {};
}

}  // namespace PelkoLib::Core
