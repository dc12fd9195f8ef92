#pragma once

#include <vector>

#include "pelkolib/shapes/shape_definitions.h"
#include "platform/math/color.h"

namespace PelkoLib::Shapes {

/// Several shapes that are asked about as one volume. A shape of an unknown type throws.
template <int N>
class BasicShapeGroup {
 public:
  using ShapeType = typename BasicShape<N>::Type;
  using Hits = typename platform::BasicPhysics<N>::Hits;

  static void Describe(platform::TypeBuilder<BasicShapeGroup>& type);

  /// Empties the buffer, fills its front with the hits, the last found first, and returns their number. A collider is
  /// listed once for each shape that it overlaps; hits found after the buffer is full are dropped. Throws for a shape
  /// without a parent.
  int Overlap(Hits resultBuffer, platform::LayerMask mask) const;

  /// Leaves out the shapes without a parent.
  void DrawGizmos(const platform::Color& color) const;

  std::vector<BasicShape<N>> shapes;

 private:
  static const IBasicShapeDefinition<N>& DefinitionOf(const BasicShape<N>& shape);
};

using ShapeGroup = BasicShapeGroup<3>;
using Shape2DGroup = BasicShapeGroup<2>;

}  // namespace PelkoLib::Shapes
