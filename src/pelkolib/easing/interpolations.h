#pragma once

#include <cmath>
#include <span>
#include <type_traits>

#include "pelkolib/core/checked.h"
#include "pelkolib/easing/easing.h"
#include "platform/math/quaternion.h"

namespace Pelko::Tween::Interpolations {

/// Nothing is clamped: a curve that overshoots carries the value past `end`.
float Interpolate(float start, float end, float nTime, const Easing::EasingFunction& f);
platform::Vector2 Interpolate(const platform::Vector2& start, const platform::Vector2& end, float nTime,
                              const Easing::EasingFunction& f);
platform::Vector3 Interpolate(const platform::Vector3& start, const platform::Vector3& end, float nTime,
                              const Easing::EasingFunction& f);

/// The values stand at equal steps from time 0 to time 1. Throws for a time that lies beyond them.
platform::Vector3 Sample(std::span<const platform::Vector3> values, float nTime);
platform::Vector3 Sample(std::span<const platform::Vector2> values, float nTime);
platform::Quaternion Sample(std::span<const platform::Quaternion> values, float nTime);
float Sample(std::span<const float> values, float nTime);

/// For values that the caller blends: gives the two around `nTime`, and in `tt` the fraction of the way between them.
template <class T>
void Sample(std::span<const std::type_identity_t<T>> values, float nTime, T& v1, T& v2, float& tt) {
  const float place = static_cast<float>(::PelkoLib::Count(values) - 1) * nTime;
  tt = place - std::floor(place);
  v1 = ::PelkoLib::At(values, ::PelkoLib::Truncate(std::floor(place)));
  v2 = ::PelkoLib::At(values, ::PelkoLib::Truncate(std::ceil(place)));
}

/// The time at which Sample gives element `i`. Needs a length of 2 or more.
float NormalizedIdx(int i, int length);

/// From 0 up to 1 and back.
float PingPong(float normalizedTime);

/// Each swing runs from 0.5 down to 0, up to 1 and back to 0.5.
float Swing(float normalizedTime, int nSwingNumber);

/// From 0 toward 1, `nRepeat` times; 0 again at the end.
float Repeat(float normalizedTime, int nRepeat);
float PingPongRepeat(float normalizedTime, int nRepeat);

}  // namespace Pelko::Tween::Interpolations
