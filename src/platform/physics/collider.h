#pragma once

#include <cstdint>

#include "platform/physics/fwd.h"
#include "platform/physics/volume.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// A shape on its object's layer that follows the object's transform, scale included. It is there only while it is
/// running. It belongs to the nearest running body on its object or above, and without one it stands still.
template <int N>
class BasicCollider : public Behaviour {
 public:
  static void Describe(TypeBuilder<BasicCollider>& type);

  /// In the object's own space.
  const Vector<N>& Center() const { return center; }
  void SetCenter(const Vector<N>& value) { Change(center, value); }

  /// Empty and at the origin unless the collider is running.
  Bounds WorldBounds() const;

  /// A trigger reports what overlaps it and stops nothing.
  bool isTrigger = false;

 protected:
  template <class Value>
  void Change(Value& measure, const Value& value) {
    measure = value;
    stale = true;
  }

 private:
  friend class PhysicsWorld<N>;

  /// Around the collider's centre and along the object's axes. In 2D the scale's z is 0.
  virtual Volume ScaledVolume(const Vector3& scale) const = 0;

  void OnCreate() final;
  void OnDestroy() final;

  /// Brings `volume` and `bounds` up to date.
  void Refresh() const;

  mutable bool stale = true;
  mutable std::uint32_t transformVersion = 0;
  mutable std::uint32_t version = 0;
  mutable Bounds bounds;
  mutable Volume volume;
  Vector<N> center;
};

}  // namespace platform
