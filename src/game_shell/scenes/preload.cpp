/*
 * Starts the game from its first scene. OnCreate claims the data folder, brings the stored version
 * up to date, and loads the player's data and the services; OnStart then opens the level after a
 * short wait. A refused claim skips both.
 */
#include "game_shell/scenes/preload.h"

#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/services/service_provider.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/types/type_builder.h"

namespace PelkoGame {

using namespace platform;

void Preload::Describe(TypeBuilder<Preload>& type) { type.Field("message", &Preload::message); }

int Preload::CurrentVersion() { return Preferences::GetInt("preload_version", NewInstall); }
void Preload::SetCurrentVersion(int value) { Preferences::SetInt("preload_version", value); }

void Preload::OnCreate() {
  // Comes before anything that reads or writes stored data.
  refused = !OwnDataFolder();
  if (refused) return;
  if (CurrentVersion() != buildVersion) {
    // A new install has no older data to upgrade, so it just gets the current version.
    if (CurrentVersion() != NewInstall) UpdateVersion(CurrentVersion(), buildVersion);
    SetCurrentVersion(buildVersion);
    LoggingFailure("Saving the preferences", Preferences::Save);
  }
  Time::SetTargetFrameRate(30);
  PlayerData::Load();
  TheGame::Scripts::Services::ServiceProvider::LoadServices();
}

void Preload::OnStart() {
  if (!refused) StartRoutine(OpenLevel());
}

bool Preload::OwnDataFolder() {
  try {
    // Qualified, since the plain name would call this member again.
    if (platform::OwnDataFolder()) return true;
  } catch (const std::exception&) {  // Nothing can be saved there, and each save will say why.
    return true;
  }
  const std::string text =
      fmt::format("Another game is running on the data folder {}. Close it, or give this one a folder of its own.",
                  Engine::Current().GetFolders().data.string());
  Log::Error("{}", Log::Quoted{text});
  // The label is optional; without it the text goes to the log alone.
  if (message) message->SetText(text);
  return false;
}

Coroutine Preload::OpenLevel() {
  co_yield WaitSeconds(0.5f);
  SceneManagement::CustomSceneManager::LoadLastUnlockedLevel();
}

}  // namespace PelkoGame
