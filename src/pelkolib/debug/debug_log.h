#pragma once

#include <initializer_list>
#include <string>

#include <fmt/core.h>

#include "platform/math/vector.h"
#include "platform/scene/layers.h"

namespace PelkoLib::DebugUtils::PelDebug {
namespace detail {

void LogJoined(std::initializer_list<std::string> texts);

template <class T>
std::string TextOf(const T& value) {
  return fmt::format("{}", value);
}

template <glm::length_t N>
std::string TextOf(const platform::Vector<N>& vector) {
  std::string text;
  for (glm::length_t i = 0; i < N; ++i) text += (i == 0 ? "(" : ", ") + TextOf(vector[i]);
  return text + ')';
}

}  // namespace detail

/// One information line of vectors and of whatever fmt can format, with ", " between them.
template <class... Args>
void Log(const Args&... args) {
  detail::LogJoined({detail::TextOf(args)...});
}

/// Each layer's name followed by ", ", the last one too.
std::string LayerMaskToString(platform::LayerMask layerMask);
void LogLayerMask(platform::LayerMask layerMask);

}  // namespace PelkoLib::DebugUtils::PelDebug
