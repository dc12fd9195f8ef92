/*
 * Turns a shape's size, position and rotation into one physics overlap query or one wire outline,
 * for boxes, spheres and capsules in 2D and 3D. Queries work in world space through the shape's
 * parent, so they need one. Outlines are drawn around the origin and rely on the caller to have
 * set the gizmo matrix to the shape's pose.
 */
#include "pelkolib/shapes/shape_definitions.h"

#include "pelkolib/debug/debug_shapes.h"
#include "platform/render/gizmos.h"

namespace PelkoLib::Shapes {

using namespace platform;

template <int N>
void BasicBoxDef<N>::DrawGizmosLocal(const BasicShape<N>& shape) const {
  Gizmos::DrawWireCube({}, Widen(shape.size));
}

template <int N>
int BasicBoxDef<N>::Overlap(const BasicShape<N>& shape, Hits results, LayerMask mask) const {
  if constexpr (N == 3) {
    // The 3D query gets half extents: a size of (2, 4, 6) goes in as (1, 2, 3). The 2D one below
    // gets the whole size and a single angle about z.
    return Physics::OverlapBox(shape.Center(), shape.size * 0.5f, shape.Rotation(), results, mask);
  } else {
    return Physics2D::OverlapBox(shape.Center(), shape.size, EulerAngles(shape.Rotation()).z, results, mask);
  }
}

template <int N>
void BasicSphereDef<N>::DrawGizmosLocal(const BasicShape<N>& shape) const {
  Gizmos::DrawWireSphere({}, shape.size.x);
}

template <int N>
int BasicSphereDef<N>::Overlap(const BasicShape<N>& shape, Hits results, LayerMask mask) const {
  if constexpr (N == 3) {
    return Physics::OverlapSphere(shape.Center(), shape.size.x, results, mask);
  } else {
    return Physics2D::OverlapCircle(shape.Center(), shape.size.x, results, mask);
  }
}

template <int N>
void BasicCapsuleDef<N>::DrawGizmosLocal(const BasicShape<N>& shape) const {
  if constexpr (N == 3) {
    DebugUtils::PelDebug::DrawCapsuleGizmos(shape.size.y, shape.size.x);
  } else {
    DebugUtils::PelDebug::DrawCapsule2DGizmos({}, shape.size.y, shape.size.x, 0);
  }
}

template <int N>
int BasicCapsuleDef<N>::Overlap(const BasicShape<N>& shape, Hits results, LayerMask mask) const {
  if constexpr (N == 3) {
    // Half of size.y on each side puts the ends size.y apart in the parent's space: for a size.y
    // of 2 they lie 1 above and 1 below localPos when unrotated. Only localRotation turns the axis
    // here, because TransformPoint adds the parent's rotation; using Rotation() would apply that
    // twice.
    const Vector3 toEnd = Normalized(shape.localRotation * Axis::up) * shape.size.y * 0.5f;
    return Physics::OverlapCapsule(shape.parent->TransformPoint(shape.localPos + toEnd),
                                   shape.parent->TransformPoint(shape.localPos - toEnd), shape.size.x, results, mask);
  } else {
    return Physics2D::OverlapCapsule(shape.Center(), shape.size, CapsuleDirection2D::Vertical,
                                     EulerAngles(shape.Rotation()).z, results, mask);
  }
}

// The template bodies live in this .cpp, so both dimensions must be instantiated here for other
// files to link.
template class BasicBoxDef<2>;
template class BasicBoxDef<3>;
template class BasicSphereDef<2>;
template class BasicSphereDef<3>;
template class BasicCapsuleDef<2>;
template class BasicCapsuleDef<3>;

}  // namespace PelkoLib::Shapes
