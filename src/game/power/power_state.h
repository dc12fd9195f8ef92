#pragma once

#include <memory_resource>
#include <optional>
#include <unordered_map>

#include "game/vocabulary.h"

namespace TheGame::Scripts::Power {

/// The result of the latest power pass. Systems that update before PowerSystem see the previous frame's.
class PowerState {
  std::pmr::unsynchronized_pool_resource nodes;  // The lookup is refilled every frame; this keeps that off the heap.

 public:
  /// Empty for a cable that no source reaches, which is not the same as carrying 0.
  std::optional<float> PowerOf(Entity cable) const {
    const auto entry = cablePowerLookup.find(cable);
    return entry == cablePowerLookup.end() ? std::nullopt : std::optional(entry->second);
  }

  std::pmr::unordered_map<Entity, float> cablePowerLookup{&nodes};
  /// Whether the cable that the pass reached last carries anything.
  bool generatingPower = false;
};

}  // namespace TheGame::Scripts::Power
