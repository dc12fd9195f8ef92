/*
 * Tells the type system which device fields are stored, builds a device's component from its
 * stored form, and refuses devices that lack a reference the device code needs.
 */
#include "game/device/device_comps.h"

#include <stdexcept>

#include "platform/types/type_builder.h"

namespace TheGame::Scripts::Device {

// The field cableEntity is left out here, since MakeComponent fills it from the reference that
// DeviceSerialized stores.
void DeviceComp::Describe(TypeBuilder<DeviceComp>& type) {
  type.Field("powerNeeded", &DeviceComp::powerNeeded)
      .Field("income", &DeviceComp::income)
      .Field("nextDevice", &DeviceComp::nextDevice)
      .Field("moneySpawnTransform", &DeviceComp::moneySpawnTransform);
}

void DeviceBarComp::Describe(TypeBuilder<DeviceBarComp>& type) {
  type.Field("barRenderer", &DeviceBarComp::barRenderer);
}

void MoneyParticleComp::Describe(TypeBuilder<MoneyParticleComp>& type) {
  type.Field("amountText", &MoneyParticleComp::amountText).Field("lifeTime", &MoneyParticleComp::lifeTime);
}

void DeviceSerialized::Describe(TypeBuilder<DeviceSerialized>& type) {
  type.Base<SerializedComponent<DeviceComp>>().Field("cableEntity", &DeviceSerialized::cableEntity);
}

DeviceComp DeviceSerialized::MakeComponent(World&) {
  // The stored reference points to a scene object, while the component needs its entity. A device
  // without a cable gets Entity::Null.
  component.cableEntity = cableEntity ? cableEntity->entity : Entity::Null;
  return component;
}

void DeviceSerialized::OnValidate() {
  // The check applies only when `add` is set.
  if (add && !component.moneySpawnTransform) {
    throw std::invalid_argument("the device " + GetObject().name + " has no moneySpawnTransform");
  }
}

void DeviceBarSerialized::OnValidate() {
  if (add && !component.barRenderer)
    throw std::invalid_argument("the device " + GetObject().name + " has no barRenderer");
}

}  // namespace TheGame::Scripts::Device
