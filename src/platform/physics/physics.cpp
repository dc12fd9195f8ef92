/*
 * Forwards the public physics calls to the world with the matching number of dimensions. The
 * queries first turn their shapes into a Volume, which knows centres, half extents and a radius,
 * so whole sizes are halved, degrees become radians and negative sizes lose their sign here.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace platform {

template <int N>
void BasicPhysics<N>::SetAutoStep(bool value) {
  PhysicsWorld<N>::Get().autoStep = value;
}

template <int N>
void BasicPhysics<N>::Step(float seconds) {
  PhysicsWorld<N>::Get().Step(seconds);
}

template <int N>
void BasicPhysics<N>::SyncTransforms() {
  PhysicsWorld<N>::Get().SyncTransforms();
}

template <int N>
int BasicPhysics<N>::ObjectCount() {
  return PhysicsWorld<N>::Get().ObjectCount();
}

// The template bodies above are visible in this file alone, so both dimensions must be
// instantiated here for other files to link.
template struct BasicPhysics<2>;
template struct BasicPhysics<3>;

int Physics::OverlapSphere(const Vector3& center, float radius, Hits hits, LayerMask mask) {
  return OverlapCapsule(center, center, radius, hits, mask);
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation, Hits hits,
                        LayerMask mask) {
  return PhysicsWorld<3>::Get().Overlap({{center, Normalized(rotation)}, glm::abs(halfExtents)}, hits, mask);
}

int Physics::OverlapCapsule(const Vector3& end0, const Vector3& end1, float radius, Hits hits, LayerMask mask) {
  // A capsule's core runs along y, so it is turned to point from one end to the other. Ends at (0,
  // 0, 0) and (4, 0, 0) give the centre (2, 0, 0) and a half length of 2.
  const Placement placement{(end0 + end1) * 0.5f, FromToRotation(Axis::up, end1 - end0)};
  return PhysicsWorld<3>::Get().Overlap({placement, {0, Distance(end0, end1) / 2, 0}, std::abs(radius)}, hits, mask);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation, LayerMask mask) {
  Ref<Collider> first;
  // With room for one hit, the search stops at the first overlap.
  return OverlapBox(center, halfExtents, rotation, {&first, 1}, mask) > 0;
}

int Physics2D::OverlapCircle(const Vector2& center, float radius, Hits hits, LayerMask mask) {
  return PhysicsWorld<2>::Get().Overlap({.placement = {Widen(center)}, .radius = std::abs(radius)}, hits, mask);
}

int Physics2D::OverlapBox(const Vector2& center, const Vector2& size, float angle, Hits hits, LayerMask mask) {
  const Volume box{Placement::InPlane(center, angle * degreesToRadians), Widen(glm::abs(size) * 0.5f)};
  return PhysicsWorld<2>::Get().Overlap(box, hits, mask);
}

int Physics2D::OverlapCapsule(const Vector2& center, const Vector2& size, CapsuleDirection2D direction, float angle,
                              Hits hits, LayerMask mask) {
  if (direction == CapsuleDirection2D::Horizontal) {
    // A lying capsule is an upright one with its sides swapped and a quarter turn added: 4 by 2 at
    // 0 degrees becomes 2 by 4 at 90.
    return OverlapCapsule(center, {size.y, size.x}, CapsuleDirection2D::Vertical, angle + 90, hits, mask);
  }
  const Placement placement = Placement::InPlane(center, angle * degreesToRadians);
  return PhysicsWorld<2>::Get().Overlap(Volume::Capsule(placement, std::abs(size.y), std::abs(size.x) / 2), hits, mask);
}

}  // namespace platform
