#pragma once

#include <memory>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Mesh;
struct View;

/// A behaviour that shows a mesh while it runs.
class Renderer : public Behaviour {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// Good until the scene next changes.
  struct Geometry {
    const Mesh* mesh = nullptr;
    Matrix4 toWorld;
  };

  /// One for each sub-mesh; the last serves all further ones. Without any, plain white is drawn.
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) { materials = std::move(values); }

  /// The first material; empty when there is none.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetSharedMaterial(const std::shared_ptr<Material>& material);

  /// The first material, for changes to this renderer alone: the first call puts a copy in the shared one's place.
  Material& OwnMaterial();

  const Material& MaterialFor(int subMesh) const;
  virtual Geometry GetGeometry(const View& view) = 0;

  /// A caster's triangles are drawn twice, so flag only the parts that make up a model's silhouette.
  bool castsShadow = false;

 protected:
  explicit Renderer(Shader defaultShader = Shader::Lit) : defaultShader(defaultShader) {}

 private:
  std::vector<std::shared_ptr<Material>> CopyableMaterials() const;

  Shader defaultShader;
  std::vector<std::shared_ptr<Material>> materials;
  std::shared_ptr<Material> own;
};

}  // namespace platform
