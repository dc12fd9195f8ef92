#pragma once

#include "game/vocabulary.h"
#include "platform/physics/colliders.h"
#include "platform/render/outline.h"

namespace TheGame::Scripts {

/// An item that the player can drag. While it is held its collider is off and its outline on.
struct MovableComp : IComponent {
  static void Describe(TypeBuilder<MovableComp>& type);

  Ref<platform::BoxCollider> boxCollider;
  Ref<platform::Outline> outline;
};

struct MovableSerialized final : SerializedComponent<MovableComp> {};

}  // namespace TheGame::Scripts
