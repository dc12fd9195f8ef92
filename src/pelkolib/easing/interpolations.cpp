/*
 * Blends values by a fraction of time and reshapes that fraction into laps, swings and
 * there-and-back runs. Interpolate puts the time through a curve before blending, while Sample
 * finds the two neighbouring values and blends them directly. Swing and PingPongRepeat both shape
 * the fraction of a lap that Repeat returns.
 */
#include "pelkolib/easing/interpolations.h"

namespace Pelko::Tween::Interpolations {

using namespace platform;

namespace {

// T comes from the span, and then picks the version of Lerp or Slerp that has this exact
// signature.
template <class T>
T SampleWith(T (*blend)(const T&, const T&, float), std::span<const T> values, float nTime) {
  T before{};
  T after{};
  float fraction = 0;
  Sample(values, nTime, before, after, fraction);
  return blend(before, after, fraction);
}

}  // namespace

float Interpolate(float start, float end, float nTime, const Easing::EasingFunction& f) {
  return LerpUnclamped(start, end, f(nTime));
}

Vector2 Interpolate(const Vector2& start, const Vector2& end, float nTime, const Easing::EasingFunction& f) {
  return LerpUnclamped(start, end, f(nTime));
}

Vector3 Interpolate(const Vector3& start, const Vector3& end, float nTime, const Easing::EasingFunction& f) {
  return LerpUnclamped(start, end, f(nTime));
}

Vector3 Sample(std::span<const Vector3> values, float nTime) { return SampleWith(Lerp, values, nTime); }
Vector3 Sample(std::span<const Vector2> values, float nTime) { return {SampleWith(Lerp, values, nTime), 0}; }
Quaternion Sample(std::span<const Quaternion> values, float nTime) { return SampleWith(Slerp, values, nTime); }
float Sample(std::span<const float> values, float nTime) { return SampleWith(Lerp, values, nTime); }

float NormalizedIdx(int i, int length) { return static_cast<float>(i) / static_cast<float>(length - 1); }

float PingPong(float normalizedTime) { return 2 * (normalizedTime < 0.5f ? normalizedTime : 1 - normalizedTime); }

float Swing(float normalizedTime, int nSwingNumber) {
  // With two swings, a time of 0.375 is 0.75 laps, so the result is 1, the top of the first swing.
  const float phase = Repeat(normalizedTime, nSwingNumber);
  if (phase <= 0.25f) return 0.5f - 2 * phase;
  if (phase >= 0.75f) return 1 - 2 * (phase - 0.75f);
  return 2 * (phase - 0.25f);
}

float Repeat(float normalizedTime, int nRepeat) {
  const float laps = static_cast<float>(nRepeat) * normalizedTime;
  // Floor, unlike truncation, keeps a negative time within the lap: -0.25 laps gives 0.75.
  return laps - std::floor(laps);
}

float PingPongRepeat(float normalizedTime, int nRepeat) { return PingPong(Repeat(normalizedTime, nRepeat)); }

}  // namespace Pelko::Tween::Interpolations
