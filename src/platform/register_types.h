#pragma once

namespace platform {

/// Lets files name the platform's behaviours and assets. Each layer above has such a function, which calls the one
/// below it first; calling one twice does no harm.
void RegisterTypes();

}  // namespace platform
