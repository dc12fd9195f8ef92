#pragma once

#include <tuple>
#include <vector>

#include "platform/physics/contacts.h"
#include "platform/scene/listener_calls.h"

namespace platform {

/// Turns each step's list of colliders that meet into reports of what began and what ended. Private to the platform.
template <int N>
class Meetings {
 public:
  enum class Kind { Trigger, Contact };

  struct Side {
    Ref<BasicCollider<N>> collider;
    Ref<BasicRigidBody<N>> body;
  };

  /// Nothing was going on at the last Report.
  bool Empty() const { return previous.empty(); }

  /// In any order, and as often as it is found. The normal leads from `b` towards `a`.
  void Add(Kind kind, Side a, Side b, const Vector3& point = {}, const Vector3& normal = {});

  /// Ends before beginnings, each in the order of their colliders' age.
  void Report();

 private:
  struct Meeting {
    std::tuple<int, int, Kind> key;
    Side older;
    Side younger;
    Vector<N> point;
    Vector<N> normal;
  };

  enum class Change { Enter, Exit };

  /// Reports each of `these` that is not among `those`.
  void ReportMissing(const std::vector<Meeting>& these, const std::vector<Meeting>& those, Change change);
  void Tell(const Side& side, const BasicContact<N>& contact, Kind kind, Change change);

  std::vector<Meeting> previous;
  std::vector<Meeting> current;
  ListenerCalls calls;
};

}  // namespace platform
