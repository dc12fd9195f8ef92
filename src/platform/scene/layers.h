#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/fwd.h"

namespace platform {

struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }

  bool operator==(const LayerMask&) const = default;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }

  /// In a file: a list of layer names.
  void ReadFrom(const DataNode& node);

  std::uint32_t bits = 0;
};

/// The process-wide names of the 32 layers. Until Define is called there is only "Default", layer 0.
namespace Layers {

void Define(std::initializer_list<std::string_view> names);

/// -1 for an unknown name.
int Index(std::string_view name);

/// Empty for a layer that has none.
std::string_view Name(int layer);

/// Unknown names add nothing.
LayerMask Mask(std::initializer_list<std::string_view> names);

/// The layer that a file names.
int Read(const DataNode& node);

}  // namespace Layers
}  // namespace platform
