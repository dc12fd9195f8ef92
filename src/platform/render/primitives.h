#pragma once

#include <memory>

#include "platform/fwd.h"
#include "platform/render/mesh.h"

namespace platform {

/// All are centred on the origin and one unit across. The capsule and the cylinder stand two units tall along y; the
/// plane is ten units across and faces up; the quad faces -z.
enum class Primitive { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitiveMesh final : public Mesh {
 public:
  static void Describe(TypeBuilder<PrimitiveMesh>& type);

  /// The engine's one mesh of that shape.
  static std::shared_ptr<Mesh> Shared(Primitive shape);

  void OnValidate() override;

  Primitive shape = Primitive::Cube;
};

/// A new object at the scene's root, named after the shape, with its shared mesh, a renderer and a collider.
SceneObject& CreatePrimitive(Primitive shape);

}  // namespace platform
