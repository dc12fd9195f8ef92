/*
 * Decides whether two items can merge and plays out the merges under way. GetMergeType compares
 * the components of both items, while Update works from the type stored in a MergeComp. For each
 * job, Update first moves the dropped item, then calls Combine on arrival, and then scales the
 * partner until the timer is done and the job entity is destroyed. Combine picks the handler for
 * the type and destroys the dropped item afterwards.
 */
#include "game/merge/merge_system.h"

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/device/device_comps.h"
#include "game/power/outlet_comps.h"
#include "game/saturating.h"
#include "pelkolib/easing/easing.h"

namespace TheGame::Scripts::Merge {

using namespace platform;
using namespace Outlet;
using namespace Pelko::PelkoEcsEngineIntegration;
using Device::DeviceComp;
namespace Easing = Pelko::Tween::Easing;

namespace {

constexpr float popScale = 1.1f;

template <class Comp, class Alike>
bool BothAre(Entity e1, Entity e2, const Alike& alike) {
  return e1.HasComponent<Comp>() && e2.HasComponent<Comp>() && alike(e1.GetComponent<Comp>(), e2.GetComponent<Comp>());
}

}  // namespace

MergeSystem::MergeType MergeSystem::GetMergeType(Entity e1, Entity e2) {
  const auto differInOutlets = [](const auto& a, const auto& b) { return a.outlets.size() != b.outlets.size(); };
  const auto equalSources = [](const auto& a, const auto& b) { return a.outputMagnitude == b.outputMagnitude; };
  const auto equalOperations = [](const auto& a, const auto& b) {
    return a.operationType == b.operationType && a.number == b.number;
  };
  // A device without a nextDevice merges with nothing, not even its own kind, so HandleDeviceMerge
  // has a template to create from.
  const auto sameSuccessor = [](const auto& a, const auto& b) { return a.nextDevice && a.nextDevice == b.nextDevice; };

  // Outlet counts are compared first, since the next check looks only at magnitude: two sources of
  // 8, one with a single outlet and one with two, stop here.
  if (BothAre<SourceOutletComp>(e1, e2, differInOutlets)) return MergeType::None;
  if (BothAre<SourceOutletComp>(e1, e2, equalSources)) return MergeType::SourceOutlet;
  if (BothAre<MultiOutletComp>(e1, e2, differInOutlets)) return MergeType::None;
  if (BothAre<MultiOutletComp>(e1, e2, equalOperations)) return MergeType::MultiOutlet;
  if (BothAre<DeviceComp>(e1, e2, sameSuccessor)) return MergeType::Device;
  return MergeType::None;
}

void MergeSystem::Update() {
  mergeFilter.ForEach([&](Entity job, MergeComp& merge) {
    bool justArrived = false;
    if (!merge.movementTimer.Update(DTime::deltaTime, justArrived)) {
      const float eased = Easing::SmoothStart2(merge.movementTimer.NormalizedTime());
      GetTransform(merge.entity1WillBeDestroyed).SetPosition(Lerp(merge.entity1StartPos, merge.entity2StartPos, eased));
      return;
    }
    // Comes before the scaling because a device merge replaces entity2, and the pop must show on
    // the new device.
    if (justArrived) Combine(merge);

    merge.scaleTimer.Update(DTime::deltaTime);
    // The pop starts at its largest and shrinks: halfway through the timer the scale is 1.05.
    GetTransform(merge.entity2).SetLocalScale(Vector3(Lerp(popScale, 1.0f, merge.scaleTimer.NormalizedTime())));
    if (merge.scaleTimer.Done()) job.Destroy();
  });
}

void MergeSystem::Combine(MergeComp& merge) {
  switch (merge.mergeType) {
    case MergeType::None:
      break;
    case MergeType::SourceOutlet:
      HandleSourceMerge(merge);
      break;
    case MergeType::MultiOutlet:
      HandleMultiOutletMerge(merge);
      break;
    case MergeType::Device:
      HandleDeviceMerge(merge);
      break;
    default:
      throw std::out_of_range("a merge has an unknown type");
  }
  DestroyRecursive(merge.entity1WillBeDestroyed);
}

void MergeSystem::HandleSourceMerge(const MergeComp& merge) {
  SourceOutletComp& source = merge.entity2.GetComponent<SourceOutletComp>();
  source.UpdateOutputMagnitude(Saturating::Multiply(source.outputMagnitude, 2));
}

void MergeSystem::HandleMultiOutletMerge(const MergeComp& merge) {
  MultiOutletComp& multi = merge.entity2.GetComponent<MultiOutletComp>();
  const int number = multi.number;
  if (multi.operationType == MultiOutletComp::OperationType::Multiplication) {
    // Multiplying by 3 twice is multiplying by 9, so two equal factors merge into their square.
    multi.ChangeNumber(Saturating::Multiply(number, number));
  } else {
    // Two +5 become +10, but a zero or negative number is halved towards zero: -6 gives -3, and -1
    // gives 0.
    multi.ChangeNumber(number > 0 ? Saturating::Multiply(number, 2) : number / 2);
  }
}

void MergeSystem::HandleDeviceMerge(MergeComp& merge) {
  const Ref<SceneObject> next = merge.entity2.GetComponent<DeviceComp>().nextDevice;
  const Entity successor =
      GameObjectEntity::CreateEntityRecursive(*world, *next, GetTransform(merge.entity2).Position(), Quaternion());
  // The successor already stands at the old position, and the exchange stores it in the job before
  // the old device goes, so entity2 does not keep naming a destroyed entity.
  DestroyRecursive(std::exchange(merge.entity2, successor));
}

void MergeSystem::DestroyRecursive(Entity item) {
  for (const Ref<GameObjectEntity> view : GetGameObject(item)->GetAllInChildren<GameObjectEntity>()) {
    if (view->entity.IsAlive()) view->entity.Destroy();
  }
}

}  // namespace TheGame::Scripts::Merge
