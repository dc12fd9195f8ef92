/*
 * Describes the pickup and counter fields to the type builder, marks a pickup's landing point with
 * a green sphere, and picks the tag by which CollectibleSystem finds a flight target.
 */
#include "game_shell/collectibles/collectible_comps.h"

#include "platform/render/gizmos.h"
#include "platform/types/type_builder.h"

namespace PelkoGame::Collectibles {

using namespace platform;

void CollectibleComp::Describe(TypeBuilder<CollectibleComp>& type) {
  type.Field("value", &CollectibleComp::value).Field("pivotLocalPos", &CollectibleComp::pivotLocalPos);
}

void CollectibleUIComp::Describe(TypeBuilder<CollectibleUIComp>& type) {
  // nCurrentCollected and scaleEffectTimer are left out, since CollectibleSystem::Awake sets both.
  type.Field("collectibleIconRectTransform", &CollectibleUIComp::collectibleIconRectTransform)
      .Field("textRectTransform", &CollectibleUIComp::textRectTransform)
      .Field("collectibleText", &CollectibleUIComp::collectibleText)
      .Field("scaleEffectDuration", &CollectibleUIComp::scaleEffectDuration);
}

void CollectibleSerialized::OnDrawGizmos() {
  Gizmos::SetColor(Colors::green);
  // pivotLocalPos is relative to the pickup, so it has to be turned into a world position before
  // it is drawn.
  Gizmos::DrawSphere(GetTransform().TransformPoint(component.pivotLocalPos), 0.1f);
}

int CollectibleTargetSerialized::GetTagId() const {
  const bool onCanvas = static_cast<bool>(GetObject().Get<RectTransform>());
  return Pelko::Ecs::TagIdManager::GetTagId(onCanvas ? typeid(CollectibleCanvasTargetTag)
                                                     : typeid(CollectibleTargetTag));
}

}  // namespace PelkoGame::Collectibles
