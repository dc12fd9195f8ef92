#pragma once

#include "ecs/system.h"
#include "ecs_engine_integration/authoring/serialized_component.h"
#include "ecs_engine_integration/input/input_data.h"
#include "ecs_engine_integration/transform/transform_comp.h"
#include "pelkolib/core/timer.h"
#include "platform/fwd.h"
#include "platform/math/vector.h"

/// The handful of lower names that nearly every line of the game uses, under their plain names.
namespace TheGame::Vocabulary {

using Pelko::Ecs::DTime;
using Pelko::Ecs::Entity;
using Pelko::Ecs::Filter;
using Pelko::Ecs::IComponent;
using Pelko::Ecs::IEvent;
using Pelko::Ecs::Injected;
using Pelko::Ecs::ITag;
using Pelko::Ecs::System;
using Pelko::Ecs::Wiring;
using Pelko::Ecs::World;
using Pelko::PelkoEcsEngineIntegration::GameObjectEntity;
using Pelko::PelkoEcsEngineIntegration::InputData;
using Pelko::PelkoEcsEngineIntegration::InputListenerComp;
using Pelko::PelkoEcsEngineIntegration::SerializedComponent;
using Pelko::PelkoEcsEngineIntegration::SerializedTag;
using Pelko::PelkoEcsEngineIntegration::TransformComp;
using PelkoLib::Utils::Timer;
using platform::Coroutine;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;

}  // namespace TheGame::Vocabulary

namespace TheGame {
using namespace Vocabulary;
}

namespace PelkoGame {
using namespace TheGame::Vocabulary;
}
