#pragma once

// What the 3D and the 2D physics have in common is one template over the number of dimensions, `N`.
namespace platform {

template <int N>
class BasicCollider;
template <int N>
class BasicRigidBody;
template <int N>
struct BasicContact;
template <int N>
class PhysicsWorld;

using Collider = BasicCollider<3>;
using Collider2D = BasicCollider<2>;
using RigidBody = BasicRigidBody<3>;
using RigidBody2D = BasicRigidBody<2>;
using Contact = BasicContact<3>;

class BoxCollider;
class CapsuleCollider;
class MeshCollider;

}  // namespace platform
