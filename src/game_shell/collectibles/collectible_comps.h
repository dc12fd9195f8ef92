#pragma once

#include "game/vocabulary.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"

namespace PelkoGame::Collectibles {

/// A pickup. It also needs a TriggerSerialized.
struct CollectibleComp : IComponent {
  static void Describe(TypeBuilder<CollectibleComp>& type);

  int value = 0;          ///< Not read: every pickup pays 1.
  Vector3 pivotLocalPos;  ///< The point of it that lands on the target.
};

// Where pickups fly to: a place on the screen, or one in the world, which wins.
struct CollectibleCanvasTargetTag : ITag {};
struct CollectibleTargetTag : ITag {};

/// A money counter, which pops when its amount changes.
struct CollectibleUIComp : IComponent {
  static void Describe(TypeBuilder<CollectibleUIComp>& type);

  Ref<platform::RectTransform> collectibleIconRectTransform;
  Ref<platform::RectTransform> textRectTransform;
  Ref<platform::Label> collectibleText;
  float scaleEffectDuration = 0;
  int nCurrentCollected = 0;
  Timer scaleEffectTimer;
};

struct CollectibleSerialized final : SerializedComponent<CollectibleComp> {
  void OnDrawGizmos() override;
};

/// Gives the canvas target's tag on an interface rectangle, and the world target's anywhere else.
struct CollectibleTargetSerialized final : SerializedTag<> {
  int GetTagId() const override;
};

struct CollectibleUICompSerialized final : SerializedComponent<CollectibleUIComp> {};

}  // namespace PelkoGame::Collectibles
