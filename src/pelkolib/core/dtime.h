#pragma once

namespace Pelko::Ecs {

/// The times that systems read. Only the level controller writes them.
struct DTime {
  /// The frame's length in seconds; during a fixed step, that step's.
  static inline float deltaTime = 0;
  static inline float fixedDeltaTime = 0;
};

}  // namespace Pelko::Ecs
