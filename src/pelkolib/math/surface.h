#pragma once

#include "platform/math/quaternion.h"

namespace Pelko::PelkoLib::Math {

/// A plane with coordinates of its own: x along `right` and y along `forward`, both from `center`.
struct Surface {
  /// `up` and `forward` are taken as they come: pass unit vectors at right angles.
  static Surface CreateSurface(const platform::Vector3& center, const platform::Vector3& up,
                               const platform::Vector3& forward) {
    return {center, up, forward, platform::Normalized(platform::Cross(up, forward))};
  }

  static platform::Vector2 ToSurfacePos(const Surface& surface, const platform::Vector3& posWorld) {
    const platform::Vector3 offset = posWorld - surface.center;
    return {platform::Dot(offset, surface.right), platform::Dot(offset, surface.forward)};
  }

  static platform::Vector3 ToWorldPos(const Surface& surface, const platform::Vector2& posSurface, float height = 0) {
    return surface.center + surface.right * posSurface.x + surface.forward * posSurface.y + surface.up * height;
  }

  static platform::Vector3 SnapToSurface(const Surface& surface, const platform::Vector3& posWorld) {
    return ToWorldPos(surface, ToSurfacePos(surface, posWorld));
  }

  platform::Quaternion Rotation() const { return platform::LookRotation(forward, up); }

  platform::Vector3 center;
  platform::Vector3 up;
  platform::Vector3 forward;
  platform::Vector3 right;
};

}  // namespace Pelko::PelkoLib::Math
