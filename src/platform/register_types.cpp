#include "platform/register_types.h"

#include "platform/types/type_builder.h"

namespace platform {

void RegisterTypes() {}

}  // namespace platform
