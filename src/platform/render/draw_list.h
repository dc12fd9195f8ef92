#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/view.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace platform {

class Material;
class Mesh;
class Renderer;
class TransparentDrawable;

struct DrawItem {
  /// Makes the GL draw call, with the program in use. Returns the number of triangles.
  int Draw() const;

  const Mesh* mesh = nullptr;
  std::optional<int> subMesh;
  const Material* material = nullptr;
  Matrix4 toWorld;
  Bounds bounds;
  const TransparentDrawable* drawable = nullptr;  ///< In place of the mesh and the material.
  float depth = 0;
};

/// What one picture shows. It is gathered by walking the scene, so renderers cost a frame that is not drawn nothing.
/// Its pointers are good until the scene next changes.
class DrawList final : public Service {
 public:
  struct Outlined {
    Color color;
    std::vector<DrawItem> items;
  };

  /// See DrawMesh.
  struct Submission {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<const Material> material;
    Matrix4 toWorld;
    int layer = 0;
  };

  void Gather(const View& view, LayerMask layers);

  std::vector<Submission> submissions;

  std::vector<DrawItem> solid;        ///< From front to back, so that hidden pixels are not shaded.
  std::vector<DrawItem> boards;       ///< Solid too, and behind the rest however near their centres are.
  std::vector<DrawItem> transparent;  ///< From back to front.
  std::vector<DrawItem> casters;      ///< In view or not: a shadow may reach in from outside.
  std::vector<Outlined> outlined;

 private:
  void BeginFrame() override { submissions.clear(); }

  void Visit(const SceneObject& object, std::optional<std::size_t> outline);
  void AddRenderer(Renderer& renderer, std::optional<std::size_t> outline);
  /// Returns whether it is in view.
  bool Add(DrawItem item);

  View view;
  LayerMask layers;
};

/// The box around a box that has been moved by `matrix`.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix);

}  // namespace platform
