/*
 * Holds a float within a range and converts between it and its share of that range. The factories
 * pick the starting value, and both setters clamp what they store.
 */
#pragma once

#include "platform/math/scalar.h"

namespace PelkoLib::Utils {

/// A value that stays between two fixed bounds.
class Slider {
 public:
  static Slider New(float min, float max, float initValue) { return {min, max, platform::Clamp(initValue, min, max)}; }
  static Slider New01(float initValue) { return New(0, 1, initValue); }
  static Slider NewMid(float min, float max) { return {min, max, (min + max) * 0.5f}; }
  static Slider NewFull(float min, float max) { return {min, max, max}; }
  static Slider NewEmpty(float min, float max) { return {min, max, min}; }

  // Both bounds are 0 here, so the value cannot move away from 0.
  Slider() = default;

  float Value() const { return value; }
  /// From 0 to 1; not a number when the bounds are equal.
  float Normalized() const { return (value - min) / lenght; }
  /// From -1 to 1.
  float SignedNormalized() const { return (Normalized() - 0.5f) * 2; }

  // With bounds 10 and 20, 0.25 gives 12.5, while 1.5 gives 25 and is clamped to 20.
  void SetNormalizedValue(float nValue) { value = platform::Clamp(min + lenght * nValue, min, max); }
  void Move(float movement) { value = platform::Clamp(value + movement, min, max); }

 private:
  Slider(float min, float max, float value) : min(min), max(max), lenght(max - min), value(value) {}

  float min = 0;
  float max = 0;
  // Always max - min; a method that changes a bound would have to update it too.
  float lenght = 0;
  float value = 0;
};

}  // namespace PelkoLib::Utils
