#pragma once

#include <cmath>
#include <numbers>

namespace platform {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 57.29578f;

/// Unlike std::clamp this accepts crossed limits (the lower one is tested first). Not-a-number passes through.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// -1 below zero, otherwise 1: zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Never overshoots.
inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

}  // namespace platform
