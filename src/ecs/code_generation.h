#pragma once

// Developer tools. Each writes to the log, as one message, what a variadic template of this layer amounts to when it
// is spelled out for every number of components.
namespace Pelko::Ecs {

namespace FilterCodeGeneration {
void GenerateFilterCode();
}

namespace IteratorCodeGeneration {
inline constexpr int nComponent = 6;
void GenerateIteratorDelegates();
void GenerateIteratorFunctions();
}  // namespace IteratorCodeGeneration

}  // namespace Pelko::Ecs
