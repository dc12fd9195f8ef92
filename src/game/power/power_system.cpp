/*
 * Refills the cable lookup on each update by walking from the sources through plugged cables.
 * Offer queues outlets with the power they give; Feed takes one entry, records its cable and, if a
 * multi-outlet owns that cable, queues the outlets of the owner.
 */
#include "game/power/power_system.h"

#include "game/cable/cable_comp.h"

namespace TheGame::Scripts::Power {

using namespace Outlet;

void PowerSystem::Update() {
  powerState->cablePowerLookup.clear();
  powerState->generatingPower = false;

  sourceOutletFilter.ForEach([&](const SourceOutletComp& source) {
    outletQue.clear();
    powerQue.clear();
    Offer(source.outlets, static_cast<float>(source.outputMagnitude));
    // The size is read anew each round because Feed appends to the queue. Entries are passed by
    // value, so growing the storage cannot invalidate Feed's arguments.
    for (std::size_t next = 0; next < outletQue.size(); ++next) Feed(outletQue[next], powerQue[next]);
  });
}

void PowerSystem::Offer(const std::vector<Entity>& outlets, float power) {
  outletQue.insert(outletQue.end(), outlets.begin(), outlets.end());
  // Only the rows just added get this power; earlier ones keep theirs.
  powerQue.resize(outletQue.size(), power);
}

void PowerSystem::Feed(Entity outlet, float power) {
  const Entity cable = outlet.GetComponent<OutletComp>().pluggedCableEntity;
  if (!cable.IsAlive() || !powerState->cablePowerLookup.try_emplace(cable, power).second) return;
  powerState->generatingPower = power != 0;

  const Entity owner = cable.GetComponent<Cable::CableComp>().ownerEntity;
  if (!owner.IsAlive() || !owner.HasComponent<MultiOutletComp>()) return;
  const MultiOutletComp& multi = owner.GetComponent<MultiOutletComp>();
  Offer(multi.outlets, multi.Apply(power));
}

}  // namespace TheGame::Scripts::Power
