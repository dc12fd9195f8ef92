/*
 * Each frame this moves the money labels, charges every device with the energy its cable delivers,
 * pays out when a charge is complete, and draws the charge on the device's bar. The timer
 * powerNeeded links the last two steps: PayOut advances it and FillBars then reads it, so a bar
 * shows this frame's charge.
 */
#include "game/device/device_system.h"

#include <fmt/core.h>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/constants/shader_constants.h"
#include "game/saturating.h"
#include "platform/core/log.h"

namespace TheGame::Scripts::Device {

using namespace platform;

namespace {

constexpr float labelRiseSpeed = 2;
/// A bar is full a little before the payout, so that it is seen full.
constexpr float barLead = 1.2f;

}  // namespace

void DeviceSystem::RaiseMoneyLabels() {
  moneyFilter.ForEach([](Entity label, MoneyParticleComp& money, const TransformComp& view) {
    view.transform->SetPosition(view.transform->Position() + Axis::up * labelRiseSpeed * DTime::deltaTime);
    if (money.lifeTime.Update(DTime::deltaTime)) label.Destroy();
  });
}

bool DeviceSystem::IsWhole(Entity device, bool referenceLives, std::string_view reference) {
  if (referenceLives) return true;
  // The insert succeeds only the first time, so a device is logged once however many frames it
  // stays broken. A device that lacks both references is logged only for the first one found, the
  // spawn point.
  if (brokenDevices.insert(device).second) {
    const Ref<SceneObject> object = Pelko::PelkoEcsEngineIntegration::GetGameObject(device);
    Log::Error("The device {} is skipped: its {} is gone", object ? object->name : device.ToString(), reference);
  }
  return false;
}

void DeviceSystem::PayOut() {
  deviceFilter.ForEach([&](Entity entity, DeviceComp& device) {
    if (!IsWhole(entity, bool(device.moneySpawnTransform), "moneySpawnTransform")) return;
    const std::optional<float> power = powerState->PowerOf(device.cableEntity);
    // The timer counts energy, not seconds: with a duration of 10, a power of 5 pays out every 2
    // seconds. Without a power value it stands still and keeps its charge.
    if (!power || !device.powerNeeded.UpdateLooped(*power * DTime::deltaTime)) return;

    const Entity label = GameObjectEntity::CreateEntityPooled(*world, *prefabReferences->moneyParticleEntity,
                                                              device.moneySpawnTransform->Position(), Quaternion());
    label.GetComponent<MoneyParticleComp>().amountText->SetText(fmt::format("{}$", device.income));
    // The income goes to both sums; the level goal is measured on nTotalCurrency.
    levelState->nTotalCurrency = Saturating::Add(levelState->nTotalCurrency, device.income);
    levelState->nChestCurrency = Saturating::Add(levelState->nChestCurrency, device.income);
  });
}

void DeviceSystem::FillBars() {
  deviceBarFilter.ForEach([&](Entity entity, const DeviceBarComp& bar, const DeviceComp& device) {
    if (!IsWhole(entity, bool(bar.barRenderer), "barRenderer")) return;
    // A charge of 0.5 shows as 0.6, and from about 0.83 on the product passes 1 and is held there.
    const float fullness = Clamp01(barLead * Clamp01(device.powerNeeded.NormalizedTime()));
    bar.barRenderer->OwnMaterial().SetFloat(ShaderConstants::Fullness_Range, fullness);
  });
}

}  // namespace TheGame::Scripts::Device
