#pragma once

#include <exception>
#include <string_view>

#include "platform/core/log.h"

namespace PelkoGame {

/// For work whose failure must not stop the game, such as a save on a full disk.
template <class Work>
void LoggingFailure(std::string_view what, const Work& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    platform::Log::Error("{} failed: {}", what, failure.what());
  }
}

}  // namespace PelkoGame
