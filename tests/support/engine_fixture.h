#pragma once

#include <gmock/gmock.h>

#include "platform/assets/scene_loading.h"
#include "platform/register_types.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace test {

/// A running engine with empty folders of its own. An error in the log fails the test, unless the test takes it with
/// `log.TakeErrors()`.
class EngineFixture : public testing::Test {
 protected:
  static constexpr float frameTime = 1 / 30.0f;

  EngineFixture() : engine({assets.Path(), data.Path()}) { platform::RegisterTypes(); }
  explicit EngineFixture(const std::filesystem::path& assetsFolder) : engine({assetsFolder, data.Path()}) {
    platform::RegisterTypes();
  }

  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  void RunFrames(int count = 1, float seconds = frameTime) {
    for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
  }

  void WriteAsset(const std::string& path, std::string_view json) { assets.Write(path + ".json", json); }

  /// Loads `json` as the scene.
  bool LoadScene(std::string_view json) {
    const std::string path = "Scene" + std::to_string(++scenesWritten);
    WriteAsset(path, json);
    return platform::Scene::Load(path);
  }

  LogCapture log;
  TempDir assets;
  TempDir data;
  platform::Engine engine;

 private:
  int scenesWritten = 0;
};

}  // namespace test
