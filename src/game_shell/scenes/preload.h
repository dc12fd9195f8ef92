#pragma once

#include "platform/scene/behaviour.h"

namespace PelkoGame {

/// In the first scene: readies the player's data and the services, and opens the last unlocked level.
class Preload final : public platform::Behaviour {
 public:
  static constexpr int buildVersion = 0;
  static constexpr int NewInstall = -1;

  /// The version of the data on this device.
  static int CurrentVersion();
  static void SetCurrentVersion(int value);

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(OpenLevel()); }

  /// The place for upgrading stored data. No version has needed it yet.
  static void UpdateVersion(int /*fromVersion*/, int /*toVersion*/) {}
  static platform::Coroutine OpenLevel();
};

}  // namespace PelkoGame
