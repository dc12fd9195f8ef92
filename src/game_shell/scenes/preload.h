#pragma once

#include "platform/scene/behaviour.h"
#include "platform/types/ref.h"
#include "platform/ui/label.h"

namespace PelkoGame {

/// In the first scene: readies the player's data and the services, and opens the last unlocked level. While another
/// game runs on the same data folder it does none of that and says so in `message`, so that two games never write
/// over each other's saves.
class Preload final : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<Preload>& type);

  static constexpr int buildVersion = 0;
  static constexpr int NewInstall = -1;

  /// The version of the data on this device.
  static int CurrentVersion();
  static void SetCurrentVersion(int value);

  platform::Ref<platform::Label> message;

 private:
  void OnCreate() override;
  void OnStart() override;

  /// False, once it has said so, while another game holds the data folder.
  bool OwnDataFolder();
  /// The place for upgrading stored data. No version has needed it yet.
  static void UpdateVersion(int /*fromVersion*/, int /*toVersion*/) {}
  static platform::Coroutine OpenLevel();

  bool refused = false;
};

}  // namespace PelkoGame
