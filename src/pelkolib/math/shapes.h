#pragma once

#include <vector>

#include "platform/math/vector.h"

/// Clockwise outlines. The 3D ones lie at the z of their centre.
namespace PelkoLib::Math::Shapes {

/// Starts at the top.
std::vector<platform::Vector2> Circle(const platform::Vector2& center, float radius, int nPoints);
std::vector<platform::Vector3> Circle(const platform::Vector3& center, float radius, int nPoints);

/// A circle whose last point repeats its first. Needs at least two points.
std::vector<platform::Vector2> CircleLoop(const platform::Vector2& center, float radius, int nPoints);
std::vector<platform::Vector3> CircleLoop(const platform::Vector3& center, float radius, int nPoints);

/// Starts at the top left.
std::vector<platform::Vector2> Rect(const platform::Vector2& center, const platform::Vector2& size);

/// Half a circle round `p1`, then half a circle round `p2`, of at least two points each.
std::vector<platform::Vector2> Capsule(const platform::Vector2& p1, const platform::Vector2& p2, float radius,
                                       int nHalfCirclePoints);

}  // namespace PelkoLib::Math::Shapes
