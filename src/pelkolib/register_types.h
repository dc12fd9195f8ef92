#pragma once

namespace PelkoLib {

/// Lets files name the behaviours and assets of this layer and of those below. Calling it again changes nothing.
void RegisterTypes();

}  // namespace PelkoLib
