#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace PelkoLib::Tune {

/// Marks a system's field as one to tune: `type.Field("speed", &Mover::speed).Marked<TuneAttribute>()`.
struct TuneAttribute final : platform::Marker {};

/// Gathers the marked fields of a level's systems, by type. It shows and changes nothing itself.
class TuneMono final : public platform::Behaviour {
 public:
  /// Good only while the level's systems live.
  struct TunedValue {
    const platform::FieldInfo* fieldInfo = nullptr;
    platform::Instance system;
  };

  /// Puts a new panel into the scene. A template, because the system manager lies in a layer above this one.
  template <class SystemManager>
  static void Tune(platform::Ref<SystemManager> systemManager) {
    CreatePanel().Setup(systemManager);
  }

  std::vector<TunedValue> floatValues;
  std::vector<TunedValue> intValues;
  std::vector<TunedValue> boolValues;
  std::vector<TunedValue> vector3Values;
  std::vector<TunedValue> vector2Values;

 private:
  static TuneMono& CreatePanel();

  template <class SystemManager>
  void Setup(platform::Ref<SystemManager> sysManager) {
    systemManager = sysManager;
    for (const auto& system : sysManager->systems) Gather(system->Self());
  }

  void Gather(platform::Instance system);

  platform::Ref<platform::Object> systemManager;
};

}  // namespace PelkoLib::Tune
