/*
 * Turns a collider's settings and its object's transform into a volume in world space. Measure
 * asks the concrete collider for a scaled shape around its centre, then places it and keeps the
 * result until the stamp changes. Creation and destruction are passed on to the physics world of
 * the same dimension.
 */
#include "platform/physics/colliders.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/types/type_builder.h"

namespace platform {

template <int N>
void BasicCollider<N>::Describe(TypeBuilder<BasicCollider>& type) {
  type.Field("isTrigger", &BasicCollider::isTrigger)
      .Property("center", &BasicCollider::Center, &BasicCollider::SetCenter);
}

template <int N>
Bounds BasicCollider<N>::WorldBounds() const {
  return Present() ? bounds : Bounds();
}

template <int N>
void BasicCollider<N>::OnCreate() {
  PhysicsWorld<N>::Get().Add(*this);
}

template <int N>
void BasicCollider<N>::OnDestroy() {
  PhysicsWorld<N>::Get().NoteDestruction();
}

template <int N>
void BasicCollider<N>::Measure() const {
  const Transform& transform = GetTransform();
  // Noted before anything can fail, so that a collider without a volume is not measured again
  // until something changes.
  measuredAt = Stamp();
  volume = ScaledVolume(Widen(Vector<N>(transform.LossyScale())));
  if (!volume) return;

  const Vector<N> worldCenter(transform.TransformPoint(Widen(center)));
  // The volume's placement so far holds only its own turn, such as a capsule's. It stands on the
  // right so that it applies before the object's rotation.
  volume->placement = Placement{Widen(worldCenter), Placement::Of<N>(transform).rotation} * volume->placement;
  bounds = volume->GetBounds();
  if constexpr (N == 2) bounds.size.z = 0;
  // One infinite or not-a-number component spoils the whole sum. Sizes whose square overflows are
  // dropped too: 1e20 squared exceeds what a float can hold.
  if (!std::isfinite(LengthSquared(bounds.center) + LengthSquared(bounds.size))) volume.reset();
}

template <int N>
void BasicBoxCollider<N>::Describe(TypeBuilder<BasicBoxCollider>& type) {
  type.template Base<BasicCollider<N>>().Property("size", &BasicBoxCollider::Size, &BasicBoxCollider::SetSize);
}

template <int N>
std::optional<Volume> BasicBoxCollider<N>::ScaledVolume(const Vector3& scale) const {
  // Mirroring must not give negative extents: a size of 2 at scale -3 has a half extent of 3.
  return Volume{.halfExtents = glm::abs(Widen(size) * scale) * 0.5f};
}

template <int N>
void BasicSphereCollider<N>::Describe(TypeBuilder<BasicSphereCollider>& type) {
  type.template Base<BasicCollider<N>>().Property("radius", &BasicSphereCollider::Radius,
                                                  &BasicSphereCollider::SetRadius);
}

template <int N>
std::optional<Volume> BasicSphereCollider<N>::ScaledVolume(const Vector3& scale) const {
  const Vector3 radii = glm::abs(scale * radius);
  return Volume{.radius = std::max({radii.x, radii.y, radii.z})};
}

template <int N>
void BasicCapsuleCollider<N>::Describe(TypeBuilder<BasicCapsuleCollider>& type) {
  type.template Base<BasicCollider<N>>()
      .Property("radius", &BasicCapsuleCollider::Radius, &BasicCapsuleCollider::SetRadius)
      .Property("height", &BasicCapsuleCollider::Height, &BasicCapsuleCollider::SetHeight)
      .Property("longAxis", &BasicCapsuleCollider::LongAxis, &BasicCapsuleCollider::SetLongAxis);
}

template <int N>
std::optional<Volume> BasicCapsuleCollider<N>::ScaledVolume(const Vector3& scale) const {
  const int along = longAxis == CapsuleAxis::X ? 0 : longAxis == CapsuleAxis::Y ? 1 : 2;
  // An unturned capsule stands along y. In 2D a z axis gets no turn, and since the scale's z is 0
  // its height is 0 as well, which leaves a circle.
  const Quaternion turn = along == 0 ? Euler(0, 0, 90) : along == 2 && N == 3 ? Euler(90, 0, 0) : Quaternion();
  const Vector3 radii = glm::abs(scale * radius);
  // Along x with scale (2, 3, 1), radius 0.5 and height 2, the height becomes 4 and the radius
  // max(1.5, 0.5) = 1.5.
  return Volume::Capsule({.rotation = turn}, std::abs(height * scale[along]),
                         std::max(radii[(along + 1) % 3], radii[(along + 2) % 3]));
}

// The member templates are defined only here, so each dimension in use has to be instantiated
// here.
template class BasicCollider<2>;
template class BasicCollider<3>;
template class BasicBoxCollider<2>;
template class BasicBoxCollider<3>;
template class BasicSphereCollider<2>;
template class BasicSphereCollider<3>;
template class BasicCapsuleCollider<2>;
template class BasicCapsuleCollider<3>;

}  // namespace platform
