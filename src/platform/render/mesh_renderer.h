#pragma once

#include <memory>

#include "platform/render/renderer.h"

namespace platform {

/// Holds the mesh that the MeshRenderer on its object shows.
class MeshFilter final : public Behaviour {
 public:
  static void Describe(TypeBuilder<MeshFilter>& type);

  std::shared_ptr<Mesh> sharedMesh;  ///< "mesh" in a file.
};

class MeshRenderer final : public Renderer {
 public:
  Geometry GetGeometry(const View& view) override;
};

}  // namespace platform
