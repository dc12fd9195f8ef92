/*
 * Registers the fields of a cable's drawing parts and readies the tube at set-up. The tube leaves
 * its parent before it is reset, so that the reset pose counts from the scene's root; particle
 * positions, which are in world space, can then serve as the tube's points unchanged.
 */
#include "game/cable/cable_renderer_comp.h"

#include "pelkolib/extensions/transform_extensions.h"
#include "platform/types/type_builder.h"

namespace TheGame::Scripts::Cable {

void CableRendererComp::Describe(TypeBuilder<CableRendererComp>& type) {
  type.Field("lineRenderer3D", &CableRendererComp::lineRenderer3D)
      .Field("plug", &CableRendererComp::plug)
      .Field("swellLenght", &CableRendererComp::swellLenght)
      .Field("swellAmount", &CableRendererComp::swellAmount)
      .Field("activeMaterial", &CableRendererComp::activeMaterial)
      .Field("inactiveMaterial", &CableRendererComp::inactiveMaterial)
      .Field("powerIndicatorTransform", &CableRendererComp::powerIndicatorTransform)
      .Field("powerArrowTransform", &CableRendererComp::powerArrowTransform)
      .Field("powerAmountText", &CableRendererComp::powerAmountText);
}

CableRendererComp CableRendererSerialized::MakeComponent(World&) {
  Transform& tube = component.lineRenderer3D->GetTransform();
  tube.SetParent({});
  PelkoLib::PelReset(tube);
  return component;
}

}  // namespace TheGame::Scripts::Cable
