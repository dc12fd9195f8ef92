#pragma once

#include <memory>
#include <vector>

#include "game/vocabulary.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/world_label.h"

namespace TheGame::Scripts {

/// Shows a source's or a multi-outlet's number.
struct OutputPanelMono final : platform::Behaviour {
  static void Describe(TypeBuilder<OutputPanelMono>& type);

  Ref<platform::WorldLabel> outputText;
  Ref<platform::MeshRenderer> backgroundRenderer;
};

struct PanelMaterialListScriptable final : platform::Asset {
  static void Describe(TypeBuilder<PanelMaterialListScriptable>& type);

  /// The first below 4, and the next for each doubling, round and round. Throws when there are none.
  const std::shared_ptr<platform::Material>& GetMaterial(int number) const;

  std::vector<std::shared_ptr<platform::Material>> materials;
};

}  // namespace TheGame::Scripts
