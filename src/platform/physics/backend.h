#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/volume.h"
#include "platform/scene/behaviour.h"

// All that is asked of Bullet and of Box2D. Private to the platform.
namespace platform {

/// A solid collider, placed in its actor's frame.
struct ActorPart {
  Ref<Behaviour> collider;
  Volume volume;
  // What the volume was made from, to tell when it must be made again.
  std::uint32_t edits = 0;
  Vector3 scale;
};

struct Motion {
  Placement placement;
  Vector3 velocity;
  Vector3 spin;
};

/// Two colliders against each other; the normal leads from `b` towards `a`.
struct Touch {
  Ref<Behaviour> a;
  Ref<Behaviour> b;
  Vector3 point;
  Vector3 normal;
};

/// One rigid piece in a solver, with its centre of mass at its origin.
class Actor {
 public:
  virtual ~Actor() = default;

  virtual Motion GetMotion() const = 0;
  virtual void SetMotion(const Motion& motion) = 0;
  virtual void Push(const Vector3& impulse, const Vector3& angularImpulse) = 0;
};

/// Moves actors and keeps them out of each other. It has no gravity, and must outlive its actors.
class Solver {
 public:
  /// Thinner shapes are thickened to this half extent, because neither library can give mass to nothing.
  static constexpr float leastExtent = 0.005f;

  virtual ~Solver() = default;

  /// With a mass of 0 the actor stands still. `parts` must outlive it.
  virtual std::unique_ptr<Actor> MakeActor(std::span<const ActorPart> parts, float mass, const Placement& at) = 0;

  /// Appends what touches; a pair may be listed more than once.
  virtual void Step(float seconds, std::vector<Touch>& touches) = 0;
};

/// Box2D for 2, Bullet for 3.
template <int N>
struct Backend {
  /// The distance between two surfaces, and 0 or less when they overlap. Allocates nothing.
  static float Gap(const Volume& a, const Volume& b);

  static std::unique_ptr<Solver> MakeSolver();
};

template <>
float Backend<2>::Gap(const Volume& a, const Volume& b);
template <>
float Backend<3>::Gap(const Volume& a, const Volume& b);
template <>
std::unique_ptr<Solver> Backend<2>::MakeSolver();
template <>
std::unique_ptr<Solver> Backend<3>::MakeSolver();

}  // namespace platform
