#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

/// Files of the assets folder, by their path without the extension ("Items/Times2"). Each is loaded once and kept for
/// the engine's life. A missing or faulty file logs one error that says where, and gives an empty result.
namespace platform::Resources {

/// The root of a tree that lies outside the scene and gets no callbacks; see Scene::Clone.
Ref<SceneObject> LoadTemplate(std::string_view path);

/// Whether there is a template, asset or scene at that path. Logs nothing.
bool Exists(std::string_view path);

std::shared_ptr<Asset> LoadAsset(std::string_view path);

/// Also empty when the asset is no `T`.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

/// The contents of `path`.txt. Throws AssetError when it cannot be read.
std::string LoadText(std::string_view path);

}  // namespace platform::Resources
