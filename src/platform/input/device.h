#pragma once

#include "platform/math/vector.h"
#include "platform/scene/engine.h"

namespace platform {

/// `Chinese` is Chinese in a script that the system does not name.
enum class SystemLanguage {
  Unknown,
  English,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Japanese,
  Russian,
  Spanish,
  Turkish,
};

/// What the program runs on. The window fills it in; without one the defaults stand.
struct Device final : Service {
  static Device& Get() { return Engine::Get<Device>(); }

  Vector2 ScreenSize() const { return {screenWidth, screenHeight}; }

  int screenWidth = 540;  ///< In pixels.
  int screenHeight = 960;
  float dpi = 0;  ///< 0 when unknown.
  SystemLanguage language = SystemLanguage::English;
};

}  // namespace platform
