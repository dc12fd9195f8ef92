/*
 * Declares behaviours that add no logic of their own, and the material pairs that one of them
 * holds.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {
class Material;
}

namespace PelkoLib::Mono {

class CharacterMono : public platform::Behaviour {};

class PelkoMono : public platform::Behaviour {
 protected:
  // Protected, so a PelkoMono can only be created as part of a derived class.
  PelkoMono() = default;
};

struct MaterialPair {
  static void Describe(platform::TypeBuilder<MaterialPair>& type);

  // Both handles are null until something fills them in.
  std::shared_ptr<platform::Material> material;
  std::shared_ptr<platform::Material> swapWithMaterial;
};

/// Only carries the pairs; it swaps nothing itself.
class MaterialSwapperMono final : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<MaterialSwapperMono>& type);

  std::vector<MaterialPair> materialPairs;
};

}  // namespace PelkoLib::Mono
