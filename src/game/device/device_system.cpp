#include "game/device/device_system.h"

#include <fmt/core.h>

#include "game/constants/shader_constants.h"
#include "game/saturating.h"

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

void DeviceSystem::PayOut() {
  deviceFilter.ForEach([&](DeviceComp& device) {
    const std::optional<float> power = powerState->PowerOf(device.cableEntity);
    if (!power || !device.powerNeeded.UpdateLooped(*power * DTime::deltaTime)) return;

    const Entity label = GameObjectEntity::CreateEntityPooled(*world, *prefabReferences->moneyParticleEntity,
                                                              device.moneySpawnTransform->Position(), Quaternion());
    label.GetComponent<MoneyParticleComp>().amountText->SetText(fmt::format("{}$", device.income));
    levelState->nTotalCurrency = Saturating::Add(levelState->nTotalCurrency, device.income);
    levelState->nChestCurrency = Saturating::Add(levelState->nChestCurrency, device.income);
  });
}

void DeviceSystem::FillBars() {
  deviceBarFilter.ForEach([](const DeviceBarComp& bar, const DeviceComp& device) {
    const float fullness = Clamp01(barLead * Clamp01(device.powerNeeded.NormalizedTime()));
    bar.barRenderer->OwnMaterial().SetFloat(ShaderConstants::Fullness_Range, fullness);
  });
}

}  // namespace TheGame::Scripts::Device
