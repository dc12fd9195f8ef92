#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace PelkoLib::Utils::PhysicsUtils {

/// The pull of a damped spring, solved implicitly over one fixed step so that a stiff spring does not blow up.
inline platform::Vector3 GetSpringForce(const platform::RigidBody& rigidbody, const platform::Vector3& targetPos,
                                        const platform::Vector3& targetVelocity, float frequency, float damping) {
  const float dt = platform::Time::FixedDeltaTime();
  const float kp = (6 * frequency) * (6 * frequency) * 0.25f;
  const float kd = 4.5f * frequency * damping;
  const float g = 1 / (1 + kd * dt + kp * dt * dt);
  return kp * g * (targetPos - rigidbody.Position()) + (kd + kp * dt) * g * (targetVelocity - rigidbody.velocity);
}

inline void Spring(platform::RigidBody& rigidbody, const platform::Vector3& targetPos,
                   const platform::Vector3& targetVelocity, float frequency, float damping) {
  rigidbody.AddForce(GetSpringForce(rigidbody, targetPos, targetVelocity, frequency, damping));
}

}  // namespace PelkoLib::Utils::PhysicsUtils
