#pragma once

#include "platform/math/vector.h"
#include "platform/physics/fwd.h"
#include "platform/types/ref.h"

// A behaviour hears of its colliders' meetings by deriving from one of the listeners below.
//
// Reports come at the end of a physics step, to the running listeners on the collider's object and then on its body's
// object. A listener may destroy anything, and an exception that leaves it is logged. Both colliders of a report are
// running: a meeting that ends because one of them is switched off or destroyed ends in silence.
namespace platform {

/// Two solid colliders that touch, as one of them sees it. When they part, point and normal are the last known.
template <int N>
struct BasicContact {
  Ref<BasicCollider<N>> own;
  Ref<BasicCollider<N>> other;
  Vector<N> point;
  Vector<N> normal;  ///< From `other` towards `own`.
};

/// Overlaps of two colliders of which at least one is a trigger and at least one has a body. Both sides hear of it.
template <int N>
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Ref<BasicCollider<N>> other) = 0;
  virtual void OnTriggerExit(Ref<BasicCollider<N>> other) = 0;

 protected:
  ~TriggerListener() = default;
};

/// Contacts of two solid colliders of which at least one has a body that is not kinematic.
template <int N>
class ContactListener {
 public:
  virtual void OnContactEnter(const BasicContact<N>& contact) = 0;
  virtual void OnContactExit(const BasicContact<N>& contact) = 0;

 protected:
  ~ContactListener() = default;
};

}  // namespace platform
