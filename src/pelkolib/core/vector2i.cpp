/*
 * Implements the integer vector's arithmetic on top of two helpers. Operators on whole numbers
 * compute in 64 bits and wrap back to int, while Lerp and the operators with a float factor
 * compute in floats and truncate.
 */
#include "pelkolib/core/vector2i.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "pelkolib/core/checked.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::DataStructures {
namespace {

// Signed overflow is undefined, but narrowing a wider result wraps.
using Wide = std::int64_t;

// 2147483647 + 1 is 2147483648 in 64 bits and comes out as -2147483648.
Vector2i Wrapped(Wide x, Wide y) { return {static_cast<int>(x), static_cast<int>(y)}; }
Vector2i Truncated(const platform::Vector2& v) { return {Truncate(v.x), Truncate(v.y)}; }

}  // namespace

void Vector2i::Describe(platform::TypeBuilder<Vector2i>& type) {
  type.Field("x", &Vector2i::x).Field("y", &Vector2i::y);
}

Vector2i Vector2i::Lerp(Vector2i v1, Vector2i v2, float t) {
  // Halfway from (0,0) to (3,-3) is (1.5,-1.5), which becomes (1,-1).
  return Truncated(platform::Lerp(v1.ToVector2(), v2.ToVector2(), t));
}

// With int arguments std::hypot works in double, so no int is squared and overflows.
float Vector2i::Magnitude() const { return static_cast<float>(std::hypot(x, y)); }

std::string Vector2i::ToString() const { return fmt::format("({},{})", x, y); }

// Order matters: (1,2) gives 397 ^ 2 = 399, but (2,1) gives 794 ^ 1 = 795.
int Vector2i::GetHashCode() const { return static_cast<int>(Wide{x} * 397) ^ y; }

Vector2i operator+(Vector2i a, Vector2i b) { return Wrapped(Wide{a.x} + b.x, Wide{a.y} + b.y); }
Vector2i operator-(Vector2i a, Vector2i b) { return Wrapped(Wide{a.x} - b.x, Wide{a.y} - b.y); }
Vector2i operator*(Vector2i v, int scale) { return Wrapped(Wide{v.x} * scale, Wide{v.y} * scale); }
Vector2i operator*(int scale, Vector2i v) { return v * scale; }
Vector2i operator*(Vector2i v, float scale) { return Truncated(v.ToVector2() * scale); }
Vector2i operator/(Vector2i v, float scale) { return Truncated(v.ToVector2() / scale); }

}  // namespace PelkoLib::DataStructures
