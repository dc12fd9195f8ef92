/*
 * Registers the pair list and the two materials of a pair with the type builder by name, so they
 * can be reached through type information.
 */
#include "pelkolib/core/monos.h"

#include "platform/render/material.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::Mono {

void MaterialPair::Describe(platform::TypeBuilder<MaterialPair>& type) {
  type.Field("material", &MaterialPair::material).Field("swapWithMaterial", &MaterialPair::swapWithMaterial);
}

void MaterialSwapperMono::Describe(platform::TypeBuilder<MaterialSwapperMono>& type) {
  type.Field("materialPairs", &MaterialSwapperMono::materialPairs);
}

}  // namespace PelkoLib::Mono
