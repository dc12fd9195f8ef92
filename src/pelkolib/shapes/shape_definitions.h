#pragma once

#include "pelkolib/shapes/shape.h"
#include "platform/physics/physics.h"

namespace PelkoLib::Shapes {

/// How one kind of shape is outlined and asked about.
template <int N>
class IBasicShapeDefinition {
 public:
  using Hits = typename platform::BasicPhysics<N>::Hits;

  virtual ~IBasicShapeDefinition() = default;

  /// Around the origin of the current gizmo matrix.
  virtual void DrawGizmosLocal(const BasicShape<N>& shape) const = 0;
  /// Returns how many colliders it wrote to the front of `results`.
  virtual int Overlap(const BasicShape<N>& shape, Hits results, platform::LayerMask mask) const = 0;
};

using IShapeDefinition = IBasicShapeDefinition<3>;
using IShape2DDefinition = IBasicShapeDefinition<2>;

/// `size` is the whole extent.
template <int N>
class BasicBoxDef final : public IBasicShapeDefinition<N> {
 public:
  using typename IBasicShapeDefinition<N>::Hits;

  void DrawGizmosLocal(const BasicShape<N>& shape) const override;
  int Overlap(const BasicShape<N>& shape, Hits results, platform::LayerMask mask) const override;
};

/// `size.x` is the radius.
template <int N>
class BasicSphereDef final : public IBasicShapeDefinition<N> {
 public:
  using typename IBasicShapeDefinition<N>::Hits;

  void DrawGizmosLocal(const BasicShape<N>& shape) const override;
  int Overlap(const BasicShape<N>& shape, Hits results, platform::LayerMask mask) const override;
};

/// In 3D `size.x` is the radius and `size.y` the distance between the end spheres' centres, which the parent's scale
/// does stretch. In 2D `size` is the whole width and height. The outlines read it in the debug drawing's own sense.
template <int N>
class BasicCapsuleDef final : public IBasicShapeDefinition<N> {
 public:
  using typename IBasicShapeDefinition<N>::Hits;

  void DrawGizmosLocal(const BasicShape<N>& shape) const override;
  int Overlap(const BasicShape<N>& shape, Hits results, platform::LayerMask mask) const override;
};

using BoxDef = BasicBoxDef<3>;
using SphereDef = BasicSphereDef<3>;
using CapsuleDef = BasicCapsuleDef<3>;
using Box2DDef = BasicBoxDef<2>;
using Circle2DDef = BasicSphereDef<2>;
using Capsule2DDef = BasicCapsuleDef<2>;

}  // namespace PelkoLib::Shapes
