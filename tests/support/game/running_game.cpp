/*
 * Runs the whole game for a test on a private copy of the assets, one frame at a time. Waiting is
 * done by RunUntil, which steps frames through RunFrames until a condition holds or its time is
 * used up. Opening a level or booting throws when that wait fails, so a test never goes on with a
 * half-loaded game.
 */
#include "support/game/running_game.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game_shell/register_types.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "platform/assets/scene_loading.h"
#include "platform/scene/scene.h"

namespace test {

namespace fs = std::filesystem;
using namespace platform;
using PelkoGame::SceneManagement::CustomSceneManager;

RunningGame::RunningGame(const fs::path& data)
    : engine({folder.Path() / "assets", data.empty() ? folder.Path() / "data" : data}) {
  // With a copy, WriteAsset can add scenes or replace files and leave the source folder as it was.
  fs::copy(SourceDir() / "assets", folder.Path() / "assets", fs::copy_options::recursive);
  PelkoGame::RegisterTypes();
  CustomSceneManager::Init();
}

void RunningGame::Boot() {
  Scene::Load("Preload");
  // Waits for loading to begin and then to end. The second wait alone would succeed at once,
  // before the loader has appeared.
  if (!RunUntil([&] { return IsLoading(); }) || !RunUntil([&] { return !IsLoading(); })) {
    throw std::runtime_error("the game did not start");
  }
}

void RunningGame::Restart() {
  // Copied before the engine that holds them is destroyed; the new one starts on the same folders
  // and so finds the data saved there.
  const Engine::Folders folders = engine.GetFolders();
  // Let go first, since the controller belongs to a scene of the engine about to be destroyed.
  controller = {};
  std::destroy_at(&engine);
  std::construct_at(&engine, folders);
  PelkoGame::RegisterTypes();
  CustomSceneManager::Init();
}

void RunningGame::OpenLevel(int levelNo) {
  const CustomSceneManager::Loader loader = CustomSceneManager::LoadLevelScene(levelNo);
  if (!RunUntil([&] { return !loader; })) throw std::runtime_error("the level did not open");
}

void RunningGame::OpenScene(std::string_view json) {
  // A new number for each scene keeps a later one from overwriting the file of an earlier one.
  const std::string path = "TestScene" + std::to_string(++scenesWritten);
  WriteAsset(path + ".json", json);
  if (!Scene::Load(path)) throw std::runtime_error("the scene did not load");
  RunFrames();
}

void RunningGame::WriteAsset(const fs::path& file, std::string_view text) { folder.Write("assets" / file, text); }

void RunningGame::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    engine.RunFrame(frameTime);
    if (afterFrame) afterFrame();
  }
}

bool RunningGame::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is asked before the first frame and again after the last. With time for two
  // frames it is asked up to three times, and one that already holds costs no frame.
  for (int frames = static_cast<int>(seconds / frameTime); !done(); --frames) {
    if (frames <= 0) return false;
    RunFrames();
  }
  return true;
}

bool RunningGame::IsLoading() const {
  return std::ranges::any_of(Scene::Roots(), [](Ref<SceneObject> root) { return root->name == "SceneLoader"; });
}

PelkoGame::LevelController& RunningGame::Controller() const {
  if (!controller) controller = Scene::FindFirst<PelkoGame::LevelController>();
  return *controller;
}

PelkoGame::LevelSettings& RunningGame::Settings() const { return Shared<PelkoGame::LevelSettings>(); }

/// A filter made now would not know the archetypes that already exist, so this goes by those of the systems' filters.
std::vector<Pelko::Ecs::Entity> RunningGame::EntitiesWith(int componentId) const {
  std::vector<const Pelko::Ecs::Archetype*> seen;
  std::vector<Pelko::Ecs::Entity> entities;
  for (const auto& query : Controller().world->queries) {
    for (const Pelko::Ecs::Archetype* archetype : query->archetypes) {
      // Several queries can hold the same archetype, and without `seen` its entities would be
      // listed once for each.
      if (!archetype->componentBitSet.IsBitSet(componentId) || std::ranges::count(seen, archetype) > 0) continue;
      seen.push_back(archetype);
      entities.insert(entities.end(), archetype->entities.begin(), archetype->entities.end());
    }
  }
  return entities;
}

Pelko::Ecs::Entity RunningGame::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const Ref<SceneObject> top = Scene::Find(path.substr(0, slash));
  Ref<Transform> found = top ? &top->GetTransform() : nullptr;
  // For "A/B/C" the scene is searched for "A", and "B/C" is then looked up below it. Without a
  // slash the whole path is the top object's name.
  if (found && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
  // The entity may belong to a child of the object named, not only to the object itself.
  const auto view = found ? found->GetObject().GetInChildren<TheGame::GameObjectEntity>() : nullptr;
  if (!view) throw std::runtime_error("there is no entity at " + std::string(path));
  return view->entity;
}

}  // namespace test
