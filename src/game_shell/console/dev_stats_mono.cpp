/*
 * Keeps the latest frame times in a ring, written once a frame, and draws the level number and two
 * frame rates from them as text sized to the screen.
 */
#include "game_shell/console/dev_stats_mono.h"

#include <cmath>

#include <fmt/core.h>

#include "game_shell/console/dev_window.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "pelkolib/math/float_math.h"
#include "platform/input/device.h"
#include "platform/scene/time.h"
#include "platform/ui/overlay.h"

namespace PelkoGame::DeveloperWindow {

using namespace platform;

void DevStatsMono::OnCreate() {
  // The login is checked only here, so logging in later does not bring back an object that has
  // been destroyed.
  if (!DevWindow::LoggedIn()) Scene::Destroy(GetObject());
  textStyle.color = Colors::black;
}

void DevStatsMono::OnFrame() {
  samples[sampleIdx] = deltaTime = Time::DeltaTime();
  // After slot 59 the index returns to 0, and the oldest sample is overwritten.
  sampleIdx = (sampleIdx + 1) % samples.size();
}

void DevStatsMono::OnOverlay() {
  const Vector2 screen = Device::Get().ScreenSize();
  const float height = std::trunc(screen.y * 0.1f);
  textStyle.fontSize = std::trunc(screen.x * 0.025f);

  Overlay::Label({{0, height}, {0, height}},
                 fmt::format("lvl: {0}", SceneManagement::CustomSceneManager::currentLevelNo), textStyle);
  // The mean is taken over times and then inverted: frames of 10 ms and 30 ms average 20 ms, which
  // is about 50 FPS.
  Overlay::Label({{0, height * 1.1f}, {0, height}},
                 fmt::format("FPS: {0}, FPS MEAN(60 samples): {1} ", std::trunc(1 / deltaTime),
                             std::trunc(1 / Pelko::PelkoLib::Math::FloatMath::Mean(samples))),
                 textStyle);
}

}  // namespace PelkoGame::DeveloperWindow
