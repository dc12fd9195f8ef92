#pragma once

#include <memory>
#include <vector>

#include "platform/physics/backend.h"
#include "platform/physics/meetings.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace platform {

/// Every collider and body of one number of dimensions. Private to the platform.
///
/// The scene is the only truth, and nothing tells us when a transform moves. A query must therefore look at every
/// collider of its layers anyway, so it tests their cached bounds in the same pass and needs no tree. The library's
/// solver is made only when a body first has to move; each step then copies the scene into it and the bodies back out.
template <int N>
class PhysicsWorld final : public Service {
 public:
  using Collider = BasicCollider<N>;
  using Body = BasicRigidBody<N>;

  static PhysicsWorld& Get() { return Engine::Get<PhysicsWorld>(); }

  void Add(Collider& collider) { colliders.push_back({collider}); }
  void Add(Body& body) { bodies.push_back({body}); }
  void NoteDestruction() { holdsDestroyed = true; }
  void NoteBodySwitched() { bodiesSwitched = true; }

  int Overlap(const Volume& volume, typename BasicPhysics<N>::Hits hits, LayerMask mask) const;
  void SyncTransforms() const;
  void Step(float seconds);
  int ObjectCount() const { return static_cast<int>(colliders.size() + bodies.size()); }

  void FixedStep() override;
  void EndFrame() override;

  bool autoStep = true;

 private:
  /// An actor and what it was made of.
  struct Mirror {
    std::vector<ActorPart> parts;
    float mass = 0;
    std::unique_ptr<Actor> actor;
  };

  struct ColliderEntry {
    Ref<Collider> collider;
    Ref<Body> body;
    std::uint64_t attachedAt = 0;
    std::uint64_t mirroredAt = 0;
    Mirror mirror;  // Only while it is solid and no body moves it.
  };

  struct BodyEntry {
    Ref<Body> body;
    Mirror mirror;  // Only while it moves.
    Placement before;
    Placement target;
    int depth = 0;
  };

  static bool Moves(Ref<Body> body) { return body && body->Running() && !body->isKinematic; }
  static Ref<Body> FindBody(const Collider& collider);
  static ActorPart PartOf(Collider& collider, const Placement& placement);
  static bool Overlaps(const Collider& collider, const Volume& volume, const Bounds& bounds);

  void ForgetDestroyed();
  void AttachColliders();
  void Simulate(float seconds);
  void MirrorStandingCollider(ColliderEntry& entry);
  void MirrorBody(BodyEntry& entry, float seconds);
  void Update(Mirror& mirror, std::span<const ActorPart> parts, float mass, const Motion& motion);
  void MoveTransforms();
  void FindTriggerOverlaps();

  std::unique_ptr<Solver> solver;
  std::vector<ColliderEntry> colliders;  // Oldest first.
  std::vector<BodyEntry> bodies;
  Meetings<N> meetings;
  bool holdsDestroyed = false;
  bool bodiesSwitched = false;
  bool stepping = false;

  // Good only until a step's first report, and kept for their memory.
  std::vector<const ColliderEntry*> present;
  std::vector<const ColliderEntry*> triggers;
  std::vector<const ColliderEntry*> carried;
  std::vector<BodyEntry*> moving;
  std::vector<ActorPart> bodyParts;
  std::vector<Touch> touches;
};

}  // namespace platform
