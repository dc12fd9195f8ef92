#pragma once

#include <vector>

#include "platform/fwd.h"
#include "platform/render/mesh.h"

// Meshes that a file describes by a few numbers. In code, set the fields and call OnValidate, which builds the mesh or
// throws.
namespace platform {

/// A rounded rectangle that faces -z, centred on the origin in all three axes, with no back.
class SlabMesh final : public Mesh {
 public:
  static void Describe(TypeBuilder<SlabMesh>& type);

  void OnValidate() override;

  Vector2 size{1, 1};
  float depth = 0;   ///< 0 gives a flat plate.
  float radius = 0;  ///< Of the corners. Half the shorter side, or more, gives a disc or a pill.
  float bevel = 0;   ///< The radius of the front edge, cut down to what the depth and size allow.
  int cornerSegments = 5;
  int bevelSegments = 2;
};

/// A profile turned about y.
class LatheMesh final : public Mesh {
 public:
  static void Describe(TypeBuilder<LatheMesh>& type);

  void OnValidate() override;

  /// Points (radius, y), from the bottom to the top for a surface seen from outside. It is shaded smoothly, but for
  /// a crease wherever a point is given twice.
  std::vector<Vector2> profile;
  int segments = 16;
};

}  // namespace platform
