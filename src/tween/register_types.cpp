/*
 * Registers the layer below, then the serialized component and every concrete step record; a new
 * record type has to join this list.
 */
#include "tween/register_types.h"

#include "ecs_engine_integration/register_types.h"
#include "platform/types/type_builder.h"
#include "tween/authoring/tween_serialized.h"

namespace Pelko::Tween {

void RegisterTypes() {
  PelkoEcsEngineIntegration::RegisterTypes();
  platform::Types::Register<TweenSerialized, MoveTD, MoveToTD, RotateAxisTD, RotateTD, RotateToTD, ScaleTD, ScaleToTD,
                            SwingTD, SpawnLocalTD, Wait>();
}

}  // namespace Pelko::Tween
