/*
 * Groups references to scene objects with outline colours as plain members without logic; a member
 * becomes a named field only through its line in Describe.
 */
#pragma once

#include "game/vocabulary.h"
#include "platform/math/color.h"

namespace PelkoGame {

/// The templates and colours that a level's systems use.
struct PrefabReferences final : platform::Behaviour {
  static void Describe(TypeBuilder<PrefabReferences>& type);

  Ref<SceneObject> levelCompletePopup;
  Ref<SceneObject> levelFailedPopup;
  Ref<SceneObject> startUI;
  platform::Color validPlacementOutlineColor;
  platform::Color nonValidPlacementOutlineColor;
  platform::Color validMergeOutlineColor;
  Ref<SceneObject> moneyParticleEntity;
  Ref<SceneObject> pluggedParticleEntity;
};

}  // namespace PelkoGame
