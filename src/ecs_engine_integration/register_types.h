#pragma once

namespace Pelko::PelkoEcsEngineIntegration {

/// Lets files name this layer's authoring behaviours, and the types of everything below it.
void RegisterTypes();

}  // namespace Pelko::PelkoEcsEngineIntegration
