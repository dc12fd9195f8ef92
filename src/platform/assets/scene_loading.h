#pragma once

#include <memory>
#include <string_view>

namespace platform {

struct SceneLoad {
  float progress = 0;
  bool done = false;
  bool failed = false;  ///< The error is logged and the scene is as it was. `done` is set too.
};

namespace Scene {

/// Replaces the scene at once, except for the objects kept across scenes. A faulty file logs one error, changes
/// nothing and gives false. Not for use inside a callback.
bool Load(std::string_view path);

/// The same over the next frames: the file is built as one frame begins and swapped in as the next does.
/// Several loads run one after the other.
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view path);

}  // namespace Scene
}  // namespace platform
