#pragma once

#include <memory>

#include "platform/math/matrix.h"

// Drawing meshes that belong to no scene object.
namespace platform {

class Material;
class Mesh;

/// Shows one sub-mesh in every picture drawn until the next frame begins. It needs no window. Throws when the mesh, the
/// material or the sub-mesh is missing.
void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4& toWorld, std::shared_ptr<const Material> material,
              int layer = 0, int subMesh = 0);

/// Draws the whole mesh at once, as the main camera sees it: into the active render target, or else into the picture
/// that Display::Draw last began. Throws when there is no Display or no main camera.
void DrawMeshNow(const Mesh& mesh, const Matrix4& toWorld, const Material& material);

}  // namespace platform
