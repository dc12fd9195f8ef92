#pragma once

namespace platform {

/// Components run from 0 to 1, in the screen's own (sRGB) scale, with straight alpha.
struct Color {
  bool operator==(const Color&) const = default;

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

namespace Colors {
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
}  // namespace Colors

}  // namespace platform
