#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

/// A ribbon through a list of points, turned to face the camera. Its colours need an unlit material, or none.
class LineRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  LineRenderer() : Renderer(Shader::Unlit) {}

  Geometry GetGeometry(const View& view) override;

  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float width = 0.1f;  ///< In world units.
  Color startColor = Colors::white;
  Color endColor = Colors::white;

 private:
  Mesh ribbon;
};

}  // namespace platform
