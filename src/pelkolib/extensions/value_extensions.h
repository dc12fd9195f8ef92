/*
 * Small helpers for colours and vectors that return their result and leave their arguments
 * unchanged.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace PelkoLib {

constexpr platform::Color PelChangeAlpha(const platform::Color& c, float newAlpha) { return {c.r, c.g, c.b, newAlpha}; }

template <glm::length_t N>
platform::Vector<N> PelElementWiseMultiply(const platform::Vector<N>& vec, const platform::Vector<N>& other) {
  // Here `*` works component by component: (1, 2) and (3, 4) give (3, 8), not a dot product.
  return vec * other;
}

/// In any component.
template <glm::length_t N>
bool PelIsNan(const platform::Vector<N>& vec) {
  // Comparing with NaN would find nothing, since NaN is unequal even to itself.
  return glm::any(glm::isnan(vec));
}

/// In any component, with either sign.
template <glm::length_t N>
bool PelIsInfinity(const platform::Vector<N>& vec) {
  return glm::any(glm::isinf(vec));
}

}  // namespace PelkoLib
