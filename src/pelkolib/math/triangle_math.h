#pragma once

#include "platform/math/vector.h"

namespace Pelko::PelkoLib::Math::TriangleMath {

/// The weights of B, C and A, in that order. They are not finite for a triangle without area.
platform::Vector3 Barycentric(const platform::Vector3& p, const platform::Vector3& triangleA,
                              const platform::Vector3& triangleB, const platform::Vector3& triangleC);

/// For a triangle of either winding. Its edges count as inside.
bool IsPointInsideTriangle1(const platform::Vector2& triangleA, const platform::Vector2& triangleB,
                            const platform::Vector2& triangleC, const platform::Vector2& point);

/// For a counter-clockwise triangle only. Its edges count as inside.
bool IsPointInsideTriangle2(const platform::Vector2& triangleA, const platform::Vector2& triangleB,
                            const platform::Vector2& triangleC, const platform::Vector2& point);

platform::Vector3 GetClosestPointOnTriangle(const platform::Vector3& triangleA, const platform::Vector3& triangleB,
                                            const platform::Vector3& triangleC, const platform::Vector3& point);

}  // namespace Pelko::PelkoLib::Math::TriangleMath
