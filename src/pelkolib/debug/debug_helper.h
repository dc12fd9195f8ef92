#pragma once

#include <string>

#include "containers/dynamic_array.h"
#include "platform/math/vector.h"
#include "platform/scene/behaviour.h"
#include "platform/text/text_style.h"

namespace PelkoLib::DebugUtils::PelDebug {

/// Holds on-screen texts. Nothing fills or draws them.
class PelkoDebugHelper final : public platform::Behaviour {
 public:
  struct TextInfo {
    std::string text;
    int fontSize = 0;
    platform::Vector3 pos;
    platform::Color color;
  };

  Pelko::Ecs::DynamicArray<TextInfo> textInfos{32};
  platform::TextStyle style;
};

/// Made whenever there is none, on an object that survives scene changes.
PelkoDebugHelper& Helper();

}  // namespace PelkoLib::DebugUtils::PelDebug
