#pragma once

#include "game/power/outlet_comps.h"

namespace TheGame::Scripts::Chest {

/// Something that a chest hands out.
struct ItemScriptable final : platform::Asset {
  static void Describe(TypeBuilder<ItemScriptable>& type);

  Ref<SceneObject> prefab;  ///< With a BoxCollider on its root, which says how much room it needs.
  // Only for a multi-outlet.
  Outlet::MultiOutletComp::OperationType operationType{};
  int number = 0;
};

}  // namespace TheGame::Scripts::Chest
