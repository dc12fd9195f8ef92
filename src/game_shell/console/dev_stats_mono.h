#pragma once

#include <array>

#include "platform/scene/behaviour.h"
#include "platform/text/text_style.h"

namespace PelkoGame::DeveloperWindow {

/// Shows the level's number and the frame rate, on a device that has logged in to the console.
class DevStatsMono final : public platform::Behaviour {
  void OnCreate() override;
  void OnFrame() override;
  void OnOverlay() override;

  platform::TextStyle textStyle;
  float deltaTime = 0;
  std::array<float, 60> samples{};
  std::size_t sampleIdx = 0;
};

}  // namespace PelkoGame::DeveloperWindow
