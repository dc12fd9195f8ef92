#pragma once

#include "game/vocabulary.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/world_label.h"

namespace TheGame::Scripts::Device {

struct DeviceComp : IComponent {
  static void Describe(TypeBuilder<DeviceComp>& type);

  Entity cableEntity;
  Timer powerNeeded;  ///< Its duration is the energy of one payout: power times seconds.
  int income = 0;
  Ref<SceneObject> nextDevice;  ///< What two of it merge into; empty when they do not.
  Ref<Transform> moneySpawnTransform;
};

struct DeviceBarComp : IComponent {
  static void Describe(TypeBuilder<DeviceBarComp>& type);

  Ref<platform::MeshRenderer> barRenderer;
};

struct MoneyParticleComp : IComponent {
  static void Describe(TypeBuilder<MoneyParticleComp>& type);

  Ref<platform::WorldLabel> amountText;
  Timer lifeTime;
};

struct DeviceSerialized final : SerializedComponent<DeviceComp> {
  static void Describe(TypeBuilder<DeviceSerialized>& type);

  DeviceComp MakeComponent(World& world) override;
  /// A device pays through its money spawn point, so a file without one is refused.
  void OnValidate() override;

  Ref<GameObjectEntity> cableEntity;
};

struct DeviceBarSerialized final : SerializedComponent<DeviceBarComp> {
  void OnValidate() override;
};
struct MoneyParticleSerialized final : SerializedComponent<MoneyParticleComp> {};

}  // namespace TheGame::Scripts::Device
