#pragma once

#include <memory>

#include "game/vocabulary.h"
#include "pelkolib/tube_mesh/line_renderer_3d.h"
#include "platform/render/material.h"
#include "platform/ui/world_label.h"

namespace TheGame::Scripts::Cable {

struct CableRendererComp : IComponent {
  static void Describe(TypeBuilder<CableRendererComp>& type);

  Ref<Pelko::LineRenderer3D::LineRenderer3D> lineRenderer3D;
  Ref<Transform> plug;    ///< Its prongs point down its own y axis.
  float swellLenght = 0;  ///< The reach of a bulge, as a fraction of the tube.
  float swellAmount = 0;  ///< A bulge's height before power adds to it.
  std::shared_ptr<platform::Material> activeMaterial;
  std::shared_ptr<platform::Material> inactiveMaterial;
  Ref<Transform> powerIndicatorTransform;
  Ref<Transform> powerArrowTransform;
  Ref<platform::WorldLabel> powerAmountText;
};

/// Moves the tube's object to the scene's root and origin, so that its points are points of the world.
struct CableRendererSerialized final : SerializedComponent<CableRendererComp> {
  CableRendererComp MakeComponent(World& world) override;
};

}  // namespace TheGame::Scripts::Cable
