#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/physics/fwd.h"
#include "platform/physics/volume.h"
#include "platform/scene/scene_object.h"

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
  void Change(Value& measure, Value value) {
    measure = std::move(value);
    ++edits;
  }

 private:
  friend class PhysicsWorld<N>;

  /// Differs from its earlier values whenever the volume may have changed, and is never 0.
  std::uint64_t Stamp() const { return std::uint64_t{edits} << 32 | GetTransform().Version(); }

  /// Around the collider's centre and along the object's axes; none if there is nothing to it. In 2D the scale's z is
  /// 0.
  virtual std::optional<Volume> ScaledVolume(const Vector3& scale) const = 0;

  void OnCreate() final;
  void OnDestroy() final;

  /// Brings `volume` and `bounds` up to date. One that is not finite is not there.
  bool Present() const {
    if (Running() && measuredAt != Stamp()) Measure();
    return Running() && volume;
  }
  void Measure() const;

  std::uint32_t edits = 1;
  mutable std::uint64_t measuredAt = 0;
  mutable Bounds bounds;
  mutable std::optional<Volume> volume;
  Vector<N> center;
};

}  // namespace platform
