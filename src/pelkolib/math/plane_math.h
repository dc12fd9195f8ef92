#pragma once

#include <span>

#include "platform/math/geometry.h"

namespace Pelko::PelkoLib::Math::PlaneMath {

/// 180 less the angle between the normals, in degrees: for two sides of a frustum, its opening angle.
float AngleBetweenPlanes(const platform::Plane& p1, const platform::Plane& p2);

/// The line that best fits the points: `origin` is their mean and `direction` the axis of their greatest spread, zero
/// when they have none. On entry `direction` is a first guess, whose sense the result keeps; zero stands for up.
void Line(std::span<const platform::Vector3> points, platform::Vector3& origin, platform::Vector3& direction,
          int iters = 100);

/// The plane that best fits the points. `normal` is zero when they all lie on one line.
void Plane(std::span<const platform::Vector3> points, platform::Vector3& position, platform::Vector3& normal,
           int iters = 200);

}  // namespace Pelko::PelkoLib::Math::PlaneMath
