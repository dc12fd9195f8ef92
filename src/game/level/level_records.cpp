/*
 * Pairs members of the level's settings and of the prefab references with the field names that the
 * type builder knows them by. LevelSettingsMono describes its settings as one nested field, so
 * LevelSettings needs a description of its own.
 */
#include "game/level/level_settings.h"
#include "game/level/prefab_references.h"
#include "platform/types/type_builder.h"

namespace PelkoGame {

// Each name is a string apart from its member, so renaming the member alone leaves the field name
// as it was.
void LevelSettings::Describe(TypeBuilder<LevelSettings>& type) {
  type.Field("items", &LevelSettings::items)
      .Field("prices", &LevelSettings::prices)
      .Field("nMoneyNeeded", &LevelSettings::nMoneyNeeded)
      .Field("tutorial", &LevelSettings::tutorial);
}

void LevelSettingsMono::Describe(TypeBuilder<LevelSettingsMono>& type) {
  type.Field("levelSettings", &LevelSettingsMono::levelSettings);
}

void PrefabReferences::Describe(TypeBuilder<PrefabReferences>& type) {
  type.Field("levelCompletePopup", &PrefabReferences::levelCompletePopup)
      .Field("levelFailedPopup", &PrefabReferences::levelFailedPopup)
      .Field("startUI", &PrefabReferences::startUI)
      .Field("validPlacementOutlineColor", &PrefabReferences::validPlacementOutlineColor)
      .Field("nonValidPlacementOutlineColor", &PrefabReferences::nonValidPlacementOutlineColor)
      .Field("validMergeOutlineColor", &PrefabReferences::validMergeOutlineColor)
      .Field("moneyParticleEntity", &PrefabReferences::moneyParticleEntity)
      .Field("pluggedParticleEntity", &PrefabReferences::pluggedParticleEntity);
}

}  // namespace PelkoGame
