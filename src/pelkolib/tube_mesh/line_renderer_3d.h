#pragma once

#include <memory>

#include "pelkolib/tube_mesh/capsule_collider_generator.h"
#include "pelkolib/tube_mesh/pipe_mesh_generator.h"
#include "pelkolib/tube_mesh/pipe_mesh_generator_flat.h"
#include "platform/render/mesh_renderer.h"

namespace Pelko::LineRenderer3D {

/// Shows a path as a closed tube, with colliders along it if they are asked for.
class LineRenderer3D final : public platform::Behaviour {
 public:
  enum class PipeType { Smooth, Flat };
  enum class CapType { Smooth, Flat };
  /// A mesh collider keeps the shape that the tube had when the collider was added.
  enum class ColliderType { None, CapsuleCollider, MeshCollider };

  static void Describe(platform::TypeBuilder<LineRenderer3D>& type);

  /// Rebuilds the mesh and the colliders; a path of fewer than two points leaves both as they are. It allocates only
  /// for a tube that is larger than any before.
  void UpdateMesh();

  void OnValidate() override { pipeMeshSettings.Validate(); }
  void OnDrawGizmos() override;

  platform::Ref<platform::MeshFilter> meshFilter;
  PathData pathData;
  PipeMeshSettings pipeMeshSettings;
  PipeType pipeType = PipeType::Flat;
  CapType capType = CapType::Flat;  ///< A flat-shaded tube always has flat caps.
  ColliderType colliderType = ColliderType::None;
  bool generateOnAwake = true;
  bool markDynamic = false;

 private:
  void OnCreate() override;

  bool Generate(MeshData& meshData);
  void Upload(const MeshData& meshData);
  void UpdateColliders();

  std::shared_ptr<platform::Mesh> mesh;
  PipeMeshGenerator smoothPipeGenerator;
  PipeMeshGeneratorFlat flatPipeGenerator;
  CapsuleColliderGenerator capsuleColliderGenerator;
};

}  // namespace Pelko::LineRenderer3D
