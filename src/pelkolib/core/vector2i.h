/*
 * Defines a pair of ints that serves as a plain value and as a key in hashed containers. Equality
 * compares both components and std::hash forwards to GetHashCode, so a change to one must keep
 * equal vectors hashing alike. The type of the scale picks the operator, and with it wrapping or
 * truncation.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/fwd.h"
#include "platform/math/vector.h"

namespace PelkoLib::DataStructures {

/// Whole-number arithmetic wraps around; whatever involves a float is truncated toward zero.
struct Vector2i {
  static void Describe(platform::TypeBuilder<Vector2i>& type);

  // Only declared here, because the struct is still incomplete; the constexpr definitions follow
  // below it.
  static const Vector2i Left;
  static const Vector2i Right;
  static const Vector2i Up;
  static const Vector2i Down;
  static const Vector2i Zero;

  /// `t` is clamped to [0, 1].
  static Vector2i Lerp(Vector2i v1, Vector2i v2, float t);

  constexpr Vector2i() = default;
  constexpr Vector2i(int x, int y) : x(x), y(y) {}

  float Magnitude() const;
  // A float holds each whole number exactly only up to 16777216, so larger components may be
  // rounded.
  platform::Vector2 ToVector2() const { return {x, y}; }
  /// As in "(3,-4)".
  std::string ToString() const;

  bool operator==(const Vector2i&) const = default;
  bool Equals(Vector2i other) const { return *this == other; }
  int GetHashCode() const;

  int x = 0;
  int y = 0;
};

inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};
inline constexpr Vector2i Vector2i::Zero{0, 0};

Vector2i operator+(Vector2i a, Vector2i b);
Vector2i operator-(Vector2i a, Vector2i b);
Vector2i operator*(Vector2i v, int scale);
Vector2i operator*(int scale, Vector2i v);
// A double converts equally well to int and float, so v * 0.5 is ambiguous and does not compile,
// while v * 0.5f does.
Vector2i operator*(Vector2i v, float scale);
Vector2i operator/(Vector2i v, float scale);

/// Would otherwise pick the whole-number product and drop the factor's fraction.
Vector2i operator*(float scale, Vector2i v) = delete;

}  // namespace PelkoLib::DataStructures

template <>
struct std::hash<PelkoLib::DataStructures::Vector2i> {
  std::size_t operator()(PelkoLib::DataStructures::Vector2i v) const noexcept {
    return static_cast<std::size_t>(v.GetHashCode());
  }
};
