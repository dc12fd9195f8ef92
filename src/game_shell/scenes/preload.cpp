#include "game_shell/scenes/preload.h"

#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/services/service_provider.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"

namespace PelkoGame {

using namespace platform;

int Preload::CurrentVersion() { return Preferences::GetInt("preload_version", NewInstall); }
void Preload::SetCurrentVersion(int value) { Preferences::SetInt("preload_version", value); }

void Preload::OnCreate() {
  if (CurrentVersion() != buildVersion) {
    if (CurrentVersion() != NewInstall) UpdateVersion(CurrentVersion(), buildVersion);
    SetCurrentVersion(buildVersion);
    LoggingFailure("Saving the preferences", Preferences::Save);
  }
  Time::SetTargetFrameRate(30);
  PlayerData::Load();
  TheGame::Scripts::Services::ServiceProvider::LoadServices();
}

Coroutine Preload::OpenLevel() {
  co_yield WaitSeconds(0.5f);
  SceneManagement::CustomSceneManager::LoadLastUnlockedLevel();
}

}  // namespace PelkoGame
