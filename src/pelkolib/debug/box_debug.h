#pragma once

#include "platform/math/color.h"
#include "platform/math/quaternion.h"

namespace PelkoLib::DebugUtils::PelDebug::BoxDebug {

/// An oriented box whose front, before it is turned, faces -z. Local corners are offsets from the centre, turned.
class Box {
 public:
  using Vector3 = platform::Vector3;

  Box(const Vector3& origin, const Vector3& halfExtents, const platform::Quaternion& orientation = {});

  /// Turns the corners further about the centre; Orientation keeps its value.
  void Rotate(const platform::Quaternion& orientation);

  Vector3 LocalFrontTopLeft() const { return localFrontTopLeft; }
  Vector3 LocalFrontTopRight() const { return localFrontTopRight; }
  Vector3 LocalFrontBottomLeft() const { return localFrontBottomLeft; }
  Vector3 LocalFrontBottomRight() const { return localFrontBottomRight; }
  Vector3 LocalBackTopLeft() const { return -localFrontBottomRight; }
  Vector3 LocalBackTopRight() const { return -localFrontBottomLeft; }
  Vector3 LocalBackBottomLeft() const { return -localFrontTopRight; }
  Vector3 LocalBackBottomRight() const { return -localFrontTopLeft; }

  Vector3 FrontTopLeft() const { return origin + LocalFrontTopLeft(); }
  Vector3 FrontTopRight() const { return origin + LocalFrontTopRight(); }
  Vector3 FrontBottomLeft() const { return origin + LocalFrontBottomLeft(); }
  Vector3 FrontBottomRight() const { return origin + LocalFrontBottomRight(); }
  Vector3 BackTopLeft() const { return origin + LocalBackTopLeft(); }
  Vector3 BackTopRight() const { return origin + LocalBackTopRight(); }
  Vector3 BackBottomLeft() const { return origin + LocalBackBottomLeft(); }
  Vector3 BackBottomRight() const { return origin + LocalBackBottomRight(); }

  Vector3 Origin() const { return origin; }
  platform::Quaternion Orientation() const { return orientation; }
  Vector3 HalfExtents() const { return halfExtents; }

  // Unit vectors, or zero along an axis on which the box has no extent.
  Vector3 Forward() const { return platform::Normalized(-(localFrontBottomRight + localFrontTopLeft) * 0.5f); }
  Vector3 Right() const { return platform::Normalized((localFrontTopRight + LocalBackBottomRight()) * 0.5f); }
  Vector3 Up() const { return platform::Normalized((localFrontTopRight - localFrontBottomRight) * 0.5f); }

 private:
  Vector3 localFrontTopLeft;
  Vector3 localFrontTopRight;
  Vector3 localFrontBottomLeft;
  Vector3 localFrontBottomRight;
  Vector3 origin;
  platform::Quaternion orientation;
  Vector3 halfExtents;
};

// The length of a cast's `direction` does not count.

/// The box where the cast stopped.
void DrawBoxCastOnHit(const platform::Vector3& origin, const platform::Vector3& halfExtents,
                      const platform::Vector3& direction, const platform::Quaternion& orientation,
                      float hitInfoDistance, const platform::Color& color, float duration);

/// The boxes at both ends, and the tracks of their corners.
void DrawBoxCast(const platform::Vector3& origin, const platform::Vector3& halfExtents,
                 const platform::Vector3& direction, const platform::Quaternion& orientation, float distance,
                 const platform::Color& color, float duration = 0);

void DrawBox(const platform::Vector3& origin, const platform::Vector3& halfExtents,
             const platform::Quaternion& orientation, const platform::Color& color, float duration = 0);
void DrawBox(const Box& box, const platform::Color& color, float duration = 0);

/// Right in red, up in green and forward in blue, for one frame.
void DrawAxis(const Box& box);

}  // namespace PelkoLib::DebugUtils::PelDebug::BoxDebug
