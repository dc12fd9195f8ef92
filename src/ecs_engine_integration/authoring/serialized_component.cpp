#include "ecs_engine_integration/authoring/serialized_component.h"

#include "pelkolib/core/reflection_utils.h"
#include "platform/core/log.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

void AuthoringBehaviour::OnReset() { GetObject().GetOrAdd<GameObjectEntity>(); }

void SerializedComponent<>::Describe(TypeBuilder<SerializedComponent>& type) {
  type.Field("add", &SerializedComponent::add);
}

void SerializedComponent<>::OnReset() {
  AuthoringBehaviour::OnReset();
  PelkoLib::Utils::ReflectionUtils::PelCallWithAttribute<OnResetAttribute>(Type(), Self());
}

void SerializedComponent<>::ApplyDefaults(Instance component, const std::function<void(const std::any&)>& store) {
  for (const auto& method : component.type->ownMethods) {
    if (!method->Has<OnResetAttribute>()) continue;
    try {
      store(method->call(component, {}));
    } catch (const std::exception&) {
      Log::Error("{}-{}-Function cannot take any parameters and has to return ComponentType struct with default values",
                 component.type->name, method->name);
    }
  }
}

}  // namespace Pelko::PelkoEcsEngineIntegration
