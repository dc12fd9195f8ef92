/*
 * Turns values and layer masks into text and writes each result as one information line.
 */
#include "pelkolib/debug/debug_log.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace PelkoLib::DebugUtils::PelDebug {

void detail::LogJoined(std::initializer_list<std::string> texts) { platform::Log::Info("{}", fmt::join(texts, ", ")); }

std::string LayerMaskToString(platform::LayerMask layerMask) {
  std::string text;
  // Bits are tested from 0 up to 31, so names come out in layer order, and an empty mask gives an
  // empty string.
  for (int layer = 0; layer < 32; ++layer) {
    if (layerMask.Contains(layer)) text.append(platform::Layers::Name(layer)).append(", ");
  }
  return text;
}

void LogLayerMask(platform::LayerMask layerMask) { Log(LayerMaskToString(layerMask)); }

}  // namespace PelkoLib::DebugUtils::PelDebug
