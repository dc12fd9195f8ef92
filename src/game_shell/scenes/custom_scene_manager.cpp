/*
 * Turns a level number into a scene and loads that scene behind a popup. A request picks its entry
 * from the level list, default or reordered, and LoadScene then creates a SceneLoaderMono whose
 * coroutine does the work over several frames. The static `loading` refers to that object and so
 * serves as the lock against a second load. The level number changes as soon as a request is
 * accepted, and the loader puts it back if the scene fails.
 */
#include "game_shell/scenes/custom_scene_manager.h"

#include <algorithm>
#include <numeric>

#include "game/constants/resources_path.h"
#include "game/saturating.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/loading_mono.h"
#include "game_shell/text_parsing.h"
#include "pelkolib/core/timer.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/types/type_builder.h"

namespace PelkoGame::SceneManagement {

using namespace platform;
using Loader = CustomSceneManager::Loader;

namespace {

// Fixed, so that the shuffled levels come in the same order in every run.
constexpr int shuffleSeed = 20;
// The replayed levels start at this index at the latest, which leaves the early levels out.
constexpr int latestFirstReplayed = 10;
constexpr int popupSortingOrder = 10;
/// The share of the bar that the real load fills.
constexpr float loadShare = 0.25f;

}  // namespace

// The list built from a changed order is dropped together with the order, since LoadLevelList
// would otherwise go on returning it.
void CustomSceneManager::Init() {
  currentLevelNo = 0;
  randomLevels.clear();
  changedLevelOrder.reset();
  changedLevelList.reset();
  loading = {};
}

Loader CustomSceneManager::LoadLevelScene(int levelNo) {
  const std::shared_ptr<LevelListScriptable> list = LoadLevelList();
  const int length = static_cast<int>(list->levels.size());
  if (levelNo < 0 || length == 0) throw std::out_of_range(fmt::format("there is no level {}", levelNo));

  const Loader loader = LoadScene(list->levels.at(levelNo < length ? levelNo : RandomLevelIndex(levelNo, length)));
  // Set after LoadScene, which has by then noted the old number for a failure. A refused request
  // leaves the number alone.
  if (loader) currentLevelNo = levelNo;
  return loader;
}

// Shuffles the indices from `first` to the list's end once, and keeps them until Init. With 30
// levels `first` is min(15, 10) = 10, which leaves 20 indices, 10 to 29; level 30 then plays slot
// 30 % 20 = 10. With 8 levels `first` is 4, and level 9 plays slot 9 % 4 = 1. A list that is not
// empty leaves at least one index, so the modulo has no zero divisor.
int CustomSceneManager::RandomLevelIndex(int levelNo, int listLength) {
  if (randomLevels.empty()) {
    Random::Seed(shuffleSeed);
    const int first = std::min(listLength / 2, latestFirstReplayed);
    randomLevels.resize(listLength - first);
    std::iota(randomLevels.begin(), randomLevels.end(), first);
    for (int& index : randomLevels) std::swap(index, randomLevels[Random::Range(0, listLength - first)]);
  }
  return randomLevels[levelNo % randomLevels.size()];
}

// At the largest int the number stays put instead of overflowing.
Loader CustomSceneManager::LoadNextLevel() { return LoadLevelScene(TheGame::Saturating::Add(currentLevelNo, 1)); }
// A stored number below 1 still opens level 1.
Loader CustomSceneManager::LoadLastUnlockedLevel() { return LoadLevelScene(std::max(LastUnlockedLevel(), 1)); }

Loader CustomSceneManager::LoadScene(std::string sceneName) {
  if (loading) {
    Log::Warning("{} is not loaded: {} is still loading", sceneName, loading->sceneName);
    return {};
  }
  SceneLoaderMono& loader = Scene::Create("SceneLoader").Add<SceneLoaderMono>();
  // Filled in after Add, so OnCreate cannot use these fields; the routine that needs them begins
  // in OnStart.
  loader.sceneName = std::move(sceneName);
  loader.levelNoOnFailure = currentLevelNo;
  loading = loader;
  return loader;
}

int CustomSceneManager::LastUnlockedLevel() { return PlayerData::File().GetInt("last_unlocked_level", 1); }
void CustomSceneManager::SetLastUnlockedLevel(int value) { PlayerData::File().SetInt("last_unlocked_level", value); }

void CustomSceneManager::UnlockNextLevel() {
  // Replaying an old level takes nothing away: finishing level 3 with 7 unlocked keeps 7.
  SetLastUnlockedLevel(std::max(LastUnlockedLevel(), TheGame::Saturating::Add(currentLevelNo, 1)));
  PlayerData::Save();
}

std::shared_ptr<LevelListScriptable> CustomSceneManager::LoadLevelList() {
  if (changedLevelList) return changedLevelList;
  auto defaultList = Resources::Load<LevelListScriptable>(ResourcesPath::DefaultLevelList);
  if (!defaultList) throw std::runtime_error("the level list cannot be loaded");

  const std::optional<std::vector<int>> order = ParseLevelOrder();
  // An order that does not parse, or that holds a negative index, is ignored as a whole.
  if (!order || std::ranges::min(*order) < 0) return defaultList;

  changedLevelList = std::make_shared<LevelListScriptable>();
  // An empty entry fills index 0, so that the order "5,2" makes scene 5 level 1 and scene 2 level
  // 2.
  changedLevelList->levels.emplace_back();
  for (const int index : *order) {
    // An index past the default list still takes a place, with an empty scene, so the levels after
    // it keep their numbers.
    changedLevelList->levels.push_back(index < std::ssize(defaultList->levels) ? defaultList->levels[index]
                                                                               : LevelScene());
  }
  return changedLevelList;
}

std::optional<std::vector<int>> CustomSceneManager::ParseLevelOrder() {
  if (!changedLevelOrder) return {};
  std::vector<int> indices;
  for (const std::string& piece : Split(*changedLevelOrder, ',')) {
    const std::optional<int> index = ParseInt(piece);
    if (!index) return {};
    indices.push_back(*index);
  }
  return indices;
}

// The loader has to outlive the scene that it replaces, or its coroutine would end halfway.
void CustomSceneManager::SceneLoaderMono::OnCreate() { Scene::KeepAcrossScenes(GetObject()); }

Coroutine CustomSceneManager::SceneLoaderMono::Load() {
  const Ref<SceneObject> prefab = Resources::LoadTemplate(ResourcesPath::LoadingPopup);
  const Ref<UI::LoadingMono> authored = prefab ? prefab->Get<UI::LoadingMono>() : nullptr;
  // Checked on the template, before cloning: LoadingMono uses its bar as soon as it is created.
  if (!authored || !authored->bar || !authored->canvas) {
    Log::Error("{} is not loaded: the loading popup needs a LoadingMono with its bar and canvas", sceneName);
    GiveUp();
    co_return;
  }
  const Ref<UI::LoadingMono> popup = Scene::Clone(*prefab).Get<UI::LoadingMono>();
  popup->canvas->SetSortingOrder(popupSortingOrder);
  Scene::KeepAcrossScenes(popup->GetObject());
  co_yield nextFrame;

  const std::shared_ptr<const SceneLoad> load = Scene::LoadAsync(sceneName);
  while (!load->done) {
    popup->bar->SetFillAmount(load->progress * loadShare);
    co_yield nextFrame;
  }
  if (load->failed) {
    Scene::Destroy(popup->GetObject());
    GiveUp();
    co_return;
  }

  // The scene is loaded by now; the bar fills its other three quarters over FakeLoadingDuration.
  // Halfway it stands at 0.25 + 0.75 * 0.5 = 0.625.
  for (PelkoLib::Utils::Timer timer(FakeLoadingDuration); !timer.Update(Time::DeltaTime());) {
    popup->bar->SetFillAmount(loadShare + (1 - loadShare) * timer.NormalizedTime());
    co_yield nextFrame;
  }
  popup->bar->SetFillAmount(1);
  Scene::Destroy(popup->GetObject());
  // This also empties `loading`, which lets the next request through.
  Scene::Destroy(GetObject());
  ReclaimFreeMemory();
}

void CustomSceneManager::SceneLoaderMono::GiveUp() {
  currentLevelNo = levelNoOnFailure;
  Scene::Destroy(GetObject());
}

}  // namespace PelkoGame::SceneManagement
