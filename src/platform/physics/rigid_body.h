#pragma once

#include "platform/math/quaternion.h"
#include "platform/physics/fwd.h"
#include "platform/scene/behaviour.h"

namespace platform {

enum class ForceMode {
  Force,           ///< Acts throughout the next step.
  Impulse,         ///< A blow, whatever the step's length.
  VelocityChange,  ///< An impulse that takes no account of mass.
  Acceleration,    ///< A force that takes no account of mass.
};

/// Moves its object in each physics step, as one piece with the colliders on it and under it. The transform is the
/// body's only pose: setting either sets both. In 3D, a body that goes further in one step than it is thick may pass
/// through a thin collider.
template <int N>
class BasicRigidBody final : public Behaviour {
 public:
  static void Describe(TypeBuilder<BasicRigidBody>& type);

  Vector<N> Position() const;
  /// In 2D the object keeps its z.
  void SetPosition(const Vector<N>& position);
  void SetRotation(const Quaternion& rotation);

  float Mass() const { return mass; }
  /// Throws unless it is positive.
  void SetMass(float value);

  // Both take effect in the next step, and do nothing to a body that is kinematic or not running.
  void AddForce(const Vector<N>& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector<N>& force, const Vector<N>& worldPoint, ForceMode mode = ForceMode::Force);

  Vector<N> velocity;
  bool useGravity = true;
  /// Moved only by its transform. It still sets triggers off, and other bodies still run into it.
  bool isKinematic = false;

 private:
  friend class PhysicsWorld<N>;

  /// A sum of forces or of impulses. The centre of mass is known only in the step, so moments are about the origin.
  struct Load {
    Vector3 central;
    Vector3 offCenter;
    Vector3 moment;
  };

  void Add(const Vector<N>& force, const Vector<N>* worldPoint, ForceMode mode);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float mass = 1;
  Vector3 spin;  // Radians a second.
  Load forces;
  Load impulses;
};

}  // namespace platform
