/*
 * Loads small levels from JSON text and gives tests short ways to their entities, objects and
 * systems. The fixture's constructor sets the type lists, registers the serialized types and
 * copies the assets, all of which has to happen before a level is loaded. Each load then looks up
 * the level's controller, through which the world and the system manager are reached. A test adds
 * systems of its own by filling the LevelPlan before the load, since the controller calls the plan
 * while it sets the level up.
 */
#pragma once

#include <functional>

#include "ecs_engine_integration/camera/camera_system.h"
#include "ecs_engine_integration/easy_level_controller.h"
#include "ecs_engine_integration/input/input_system.h"
#include "ecs_engine_integration/lifetime/destroy_system.h"
#include "ecs_engine_integration/register_types.h"
#include "ecs_engine_integration/scene_entities/level_loading_system.h"
#include "ecs_engine_integration/transform/entity_extensions.h"
#include "ecs_engine_integration/transform/game_object_entity_extensions.h"
#include "ecs_engine_integration/type_lists.h"
#include "platform/assets/resources.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace Pelko::Ecs {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Entity. Index 3 of generation 1 prints as 3/1.
inline void PrintTo(const Entity& entity, std::ostream* out) { *out << entity.id.idx << '/' << entity.id.generationId; }

}  // namespace Pelko::Ecs

/// A level under a controller, for the tests of this layer and of those above. Its files are in `assets/`.
namespace test {

namespace Ecs = Pelko::Ecs;
namespace Integration = Pelko::PelkoEcsEngineIntegration;

// Only the number is described as a field. The links are entities, which LinkSerialized derives
// from the views it refers to.
struct LinkComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<LinkComp>& type) { type.Field("number", &LinkComp::number); }

  int number = 0;
  std::vector<Ecs::Entity> links;
};

struct LinkSerialized final : Integration::SerializedComponent<LinkComp> {
  static void Describe(platform::TypeBuilder<LinkSerialized>& type) {
    type.Base<SerializedComponent>().Field("links", &LinkSerialized::links);
  }

  // The empty braces stand for the IComponent base. The number comes from the authored component,
  // and the links are turned from views into their entities.
  LinkComp MakeComponent(Ecs::World&) override { return {{}, component.number, Integration::PelToEntities(links)}; }

  std::vector<platform::Ref<Integration::GameObjectEntity>> links;
};

struct MarkTag : Ecs::ITag {};
struct MarkSerialized final : Integration::SerializedTag<MarkTag> {};

inline constexpr int playing = 0;
inline constexpr int paused = 1;
// These arrays are passed on as spans, which own nothing; at namespace scope they outlive every
// system that is given one.
inline constexpr std::array whilePlaying{playing};
inline constexpr std::array always{playing, paused};

/// What a test adds to every level that it loads.
struct LevelPlan final : platform::Service {
  // Both start as functions that do nothing, because calling an empty std::function throws.
  std::function<void(Ecs::SystemManager&)> addSystems = [](Ecs::SystemManager&) {};
  std::function<void(Ecs::SystemManager&)> inject = [](Ecs::SystemManager&) {};
};

/// Runs every system of the layer, with the plan's own in the place of a game's. Input and physics stop when paused.
struct TestController final : PelkoEcsEngine::EasyLevelController {
  void AddSystems() override {
    using namespace Integration;
    Add<LevelLoadingSystem, CallLaterSystem>(always);
    Add<InputSystem>(whilePlaying);
    Add<UISystem, TriggerSystem, CollisionSystem, TriggerSystem2D, CollisionSystem2D, AnimationEventSystem>(always);
    // The plan's systems come after input, UI and physics events and before those for transforms,
    // camera and destruction, in the order of adding.
    platform::Engine::Get<LevelPlan>().addSystems(*manager);
    Add<TransformSystem, ParentSystem, Pelko::CameraSystems::CameraSystem, DestroySystems::DestroySystem>(always);
    Add<PhysicsSystem>(whilePlaying);
  }

  void OnInject() override { platform::Engine::Get<LevelPlan>().inject(*manager); }

  // The fold over the comma adds the systems from left to right, so the order in the template list
  // is the order of adding.
  template <class... Systems>
  void Add(std::span<const int> states) {
    (manager->AddSystem<Systems>(states), ...);
  }
};

/// `MoreComponents` are those of a higher layer. One program can have only one such list.
template <class... MoreComponents>
class LevelFixture : public EngineFixture {
 protected:
  static constexpr platform::Vector2 onButton{270, 480};
  static constexpr platform::Vector2 offButton{50, 50};

  LevelFixture() {
    Ecs::TypeManager::SetTypes(Integration::integrationComponents + Ecs::TypeList<LinkComp, MoreComponents...>(),
                               Integration::integrationTags + Ecs::TypeList<MarkTag>());
    Integration::RegisterTypes();
    platform::Types::Register<TestController, LinkSerialized, MarkSerialized>();
    // Without the recursive option this copies the files that lie directly in the folder, but not
    // those in its subfolders.
    std::filesystem::copy(SourceDir() / "tests/ecs_engine_integration/assets", assets.Path());
  }

  /// The whole of `Level.json`, and these objects after its own.
  void LoadFullLevel(const std::string& objects = "") { Load(R"("template": "Level")", objects); }
  /// A controller and these objects alone.
  void LoadLevel(const std::string& objects = "") { Load(R"("behaviours": { "TestController": {} })", objects); }

  static LevelPlan& Plan() { return platform::Engine::Get<LevelPlan>(); }
  // Valid only after a load, as are Manager and SpawnAt: until then there is no controller to ask.
  Ecs::World& TheWorld() const { return *controller->world; }
  Ecs::SystemManager& Manager() const { return *controller->manager; }

  static platform::SceneObject& Template(std::string_view path) { return *platform::Resources::LoadTemplate(path); }
  // The name has to exist in the scene, since the result is dereferenced without a check.
  static platform::SceneObject& Named(std::string_view name) { return *platform::Scene::Find(name); }
  static platform::Transform& PoseOf(std::string_view name) { return Named(name).GetTransform(); }
  // Gives whatever the object's view holds, which can also be an entity that is not alive, as for
  // a view that was inactive when its level loaded.
  static Ecs::Entity EntityOf(std::string_view name) {
    return Named(name).template Get<Integration::GameObjectEntity>()->entity;
  }
  // Returns a reference, so a write changes the component itself; a test that wants to keep a
  // value over several frames has to copy it.
  template <class T>
  static T& CompOf(std::string_view name) {
    return EntityOf(name).template GetComponent<T>();
  }

  /// An entity on a new, empty object.
  Ecs::Entity SpawnAt(const platform::Vector3& position = {}) const {
    const Ecs::Entity entity = Integration::GameObjectEntity::CreateEntity(TheWorld());
    Integration::GetTransform(entity).SetPosition(position);
    return entity;
  }

  /// One frame with the pointer there.
  void PointerFrame(const platform::Vector2& position, bool held) {
    // Place and held state are both set before the frame runs, so the systems see them change
    // together.
    platform::Input::Get().MovePointer(position);
    platform::Input::Get().SetPointerHeld(held);
    RunFrames();
  }

  // Replaced by every load. Entities taken from an earlier level do not belong to its world.
  platform::Ref<TestController> controller;

 private:
  // The root text gives the fields of the outermost object, and the objects become its children.
  // With no objects, LoadLevel gives a root with a TestController and an empty list of children.
  void Load(const std::string& root, const std::string& objects) {
    if (!LoadScene("{" + root + R"(, "children": [)" + objects + "]}")) throw std::runtime_error("a faulty level");
    controller = platform::Scene::FindFirst<TestController>();
  }
};

}  // namespace test
