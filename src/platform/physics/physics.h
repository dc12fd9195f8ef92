#pragma once

#include <span>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace platform {

struct RayHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// What the two worlds, which know nothing of each other, have in common.
///
/// A query sees every running collider on the mask's layers, triggers included, where its transform is now. It writes
/// as many hits as fit to the front of `hits`, oldest collider first, returns that number and allocates nothing.
template <int N>
struct BasicPhysics {
  using Hits = std::span<Ref<BasicCollider<N>>>;

  /// While this is on, as it is at first, the world steps after every fixed step's callbacks.
  static void SetAutoStep(bool value);

  /// Moves the bodies and then tells the listeners. Does nothing unless `seconds` is positive; throws when a listener
  /// calls it.
  static void Step(float seconds);

  /// Takes in every moved transform now, which otherwise the next query or step does.
  static void SyncTransforms();

  /// The colliders and bodies that the world keeps, running or not.
  static int ObjectCount();
};

struct Physics : BasicPhysics<3> {
  static int OverlapSphere(const Vector3& center, float radius, Hits hits, LayerMask mask);
  static int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation, Hits hits,
                        LayerMask mask);
  /// `end0` and `end1` are the centres of the end spheres.
  static int OverlapCapsule(const Vector3& end0, const Vector3& end1, float radius, Hits hits, LayerMask mask);

  /// Whether OverlapBox would find anything.
  static bool CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation, LayerMask mask);
};

enum class CapsuleDirection2D { Vertical, Horizontal };

/// Sizes are whole widths and heights; angles are in degrees, counter-clockwise.
struct Physics2D : BasicPhysics<2> {
  static int OverlapCircle(const Vector2& center, float radius, Hits hits, LayerMask mask);
  static int OverlapBox(const Vector2& center, const Vector2& size, float angle, Hits hits, LayerMask mask);
  static int OverlapCapsule(const Vector2& center, const Vector2& size, CapsuleDirection2D direction, float angle,
                            Hits hits, LayerMask mask);
};

}  // namespace platform
