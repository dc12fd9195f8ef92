#pragma once

#include <memory>
#include <string>

#include "platform/fwd.h"
#include "platform/math/quaternion.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

// Throw-away objects, which end with the current scene.
namespace PelkoLib::DebugUtils::PelDebug {

/// A raw image that holds a readable copy. Throws without a texture or a Display.
void DebugTexture(const std::shared_ptr<const platform::Texture>& texture, std::string name);

/// A renderer that holds a copy, and no mesh.
void DebugMaterial(const platform::Material& material, std::string name);

/// A capsule that stands on `pos`, with a block for eyes toward its +z. A part without a material keeps the default.
platform::SceneObject& DebugCharacter(const platform::Vector3& pos, const platform::Quaternion& rotation,
                                      std::string name = "DebugCharacter",
                                      const std::shared_ptr<platform::Material>& bodyMaterial = nullptr,
                                      const std::shared_ptr<platform::Material>& eyeMaterial = nullptr);

void DebugGameObject(const platform::Vector3& pos, std::string name);
void DebugGameObject(const platform::Vector3& pos, const platform::Quaternion& rot, std::string name);

}  // namespace PelkoLib::DebugUtils::PelDebug
