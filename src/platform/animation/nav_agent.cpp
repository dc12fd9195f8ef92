/*
 * Registers the agent's destination and speed as named fields, and nothing more.
 */
#include "platform/animation/nav_agent.h"

#include "platform/types/type_builder.h"

namespace platform {

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
  type.Field("destination", &NavAgent::destination).Field("speed", &NavAgent::speed);
}

}  // namespace platform
