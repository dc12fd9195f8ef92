#include "pelkolib/register_types.h"

#include "platform/register_types.h"

namespace PelkoLib {

void RegisterTypes() { platform::RegisterTypes(); }

}  // namespace PelkoLib
