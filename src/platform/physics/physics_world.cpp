/*
 * Keeps one world's colliders and bodies, answers overlap queries from their current transforms,
 * and steps the bodies through a solver. A step drops destroyed entries, finds the body that
 * carries each collider, copies the scene into the solver, writes the new poses back and then
 * looks for trigger overlaps. Contacts and triggers are gathered in meetings on the way and
 * reported last, when the poses are final. AttachColliders must come before Simulate and
 * FindTriggerOverlaps, which read the lists it fills.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/time.h"

namespace platform {
namespace {

const Vector3 gravity{0, -9.81f, 0};

/// Places within a body are worked out from places in the world, so they jitter as the body moves.
bool Alike(const ActorPart& a, const ActorPart& b) {
  // Without some slack, rounding would look like a change and make Update build a new actor.
  constexpr float tolerance = 1e-3f;
  return a.collider == b.collider && a.edits == b.edits && Distance(a.scale, b.scale) < tolerance &&
         Distance(a.volume.placement.position, b.volume.placement.position) < tolerance &&
         Angle(a.volume.placement.rotation, b.volume.placement.rotation) == 0;
}

// Counts the ancestors: 0 for a root, 2 for its grandchild.
int Depth(const Transform& transform) { return transform.Parent() ? Depth(*transform.Parent()) + 1 : 0; }

}  // namespace

// Queries

template <int N>
bool PhysicsWorld<N>::Overlaps(const Collider& collider, const Volume& volume, const Bounds& bounds) {
  // The distance between the centres is doubled to compare it with whole sizes. Widths of 2 and 4
  // with centres 3 apart give 6 <= 6, so boxes that just touch pass on to the exact test.
  const Vector3 apart = glm::abs(collider.bounds.center - bounds.center) * 2.0f;
  const Vector3 reach = collider.bounds.size + bounds.size;
  return apart.x <= reach.x && apart.y <= reach.y && apart.z <= reach.z &&
         Backend<N>::Gap(*collider.volume, volume) <= 0;
}

template <int N>
int PhysicsWorld<N>::Overlap(const Volume& volume, typename BasicPhysics<N>::Hits hits, LayerMask mask) const {
  const Bounds bounds = volume.GetBounds();
  std::size_t count = 0;
  for (const ColliderEntry& entry : colliders) {
    // Also ends the search at once when the caller's span is empty.
    if (count == hits.size()) break;
    const Collider* collider = entry.collider.Get();
    // A destroyed collider keeps its entry until the next sweep, so the reference may be empty
    // here.
    if (!collider || !mask.Contains(collider->GetObject().layer)) continue;
    // Present goes first because it brings up to date the volume and bounds that Overlaps reads.
    if (collider->Present() && Overlaps(*collider, volume, bounds)) hits[count++] = entry.collider;
  }
  return static_cast<int>(count);
}

template <int N>
void PhysicsWorld<N>::SyncTransforms() const {
  for (const ColliderEntry& entry : colliders) {
    // Called for the refresh alone; the answer does not matter here.
    if (entry.collider) entry.collider->Present();
  }
}

// The step

template <int N>
void PhysicsWorld<N>::FixedStep() {
  if (autoStep) Step(Time::FixedDeltaTime());
}

template <int N>
void PhysicsWorld<N>::EndFrame() {
  ForgetDestroyed();
  holdsDestroyed = false;  // No sooner: a step made from an OnDestroy finds the dying still alive.
}

template <int N>
void PhysicsWorld<N>::Step(float seconds) {
  if (stepping) throw std::logic_error("physics cannot be stepped from one of its own callbacks");
  const bool anyBody = std::ranges::any_of(bodies, [](auto& entry) { return entry.body && entry.body->Running(); });
  // Put as a negation so that NaN returns too. Without a running body the step still goes on while
  // meetings holds something to report.
  if (!(seconds > 0) || (!anyBody && meetings.Empty())) return;

  // AttachColliders follows each collider reference without a check, so the destroyed ones must be
  // gone by then.
  ForgetDestroyed();
  AttachColliders();
  // When the running bodies are all kinematic the solver is left out, but their triggers are still
  // looked for.
  if (std::ranges::any_of(bodies, Moves, &BodyEntry::body)) Simulate(seconds);
  FindTriggerOverlaps();

  stepping = true;
  meetings.Report();
  stepping = false;
}

template <int N>
void PhysicsWorld<N>::ForgetDestroyed() {
  // The flag stays up after a sweep, so further steps in the same frame sweep again until EndFrame
  // lowers it.
  if (!holdsDestroyed) return;
  std::erase_if(colliders, [](const ColliderEntry& entry) { return !entry.collider; });
  std::erase_if(bodies, [](const BodyEntry& entry) { return !entry.body; });
}

template <int N>
Ref<BasicRigidBody<N>> PhysicsWorld<N>::FindBody(const Collider& collider) {
  // Climbs from the collider's own object towards the root. The nearest running body wins, and one
  // that is not running is passed over.
  for (Ref<Transform> at = collider.GetTransform(); at; at = at->Parent()) {
    if (const Ref<Body> body = at->GetObject().Get<Body>(); body && body->Running()) return body;
  }
  return {};
}

template <int N>
void PhysicsWorld<N>::AttachColliders() {
  present.clear();
  triggers.clear();
  carried.clear();
  for (ColliderEntry& entry : colliders) {
    const Collider& collider = *entry.collider;
    // A change of parent shows in the stamp.
    if (std::exchange(entry.attachedAt, collider.Stamp()) != collider.Stamp() || bodiesSwitched) {
      entry.body = FindBody(collider);
    }
    if (!collider.Present()) continue;
    present.push_back(&entry);
    if (collider.isTrigger) triggers.push_back(&entry);
    if (entry.body) carried.push_back(&entry);
  }
  bodiesSwitched = false;
}

template <int N>
void PhysicsWorld<N>::FindTriggerOverlaps() {
  // A pair needs a body on one side and a trigger on one side. A carried trigger is therefore
  // tried against everything present, and a carried solid against triggers alone. When both sides
  // are carried, the pair is found twice, once from either side.
  for (const ColliderEntry* a : carried) {
    // Simulate may have moved transforms since the lists were filled, so the volumes are refreshed
    // again.
    if (!a->collider->Present()) continue;
    for (const ColliderEntry* b : a->collider->isTrigger ? present : triggers) {
      // Colliders on the same body do not set each other off.
      if (a->body == b->body || !b->collider->Present()) continue;
      if (!Overlaps(*b->collider, *a->collider->volume, a->collider->bounds)) continue;
      meetings.Add(Meetings<N>::Kind::Trigger, {a->collider, a->body}, {b->collider, b->body});
    }
  }
}

// Into the solver and back

template <int N>
void PhysicsWorld<N>::Simulate(float seconds) {
  if (!solver) solver = Backend<N>::MakeSolver();
  for (ColliderEntry& entry : colliders) MirrorStandingCollider(entry);
  moving.clear();
  for (BodyEntry& entry : bodies) MirrorBody(entry, seconds);

  touches.clear();
  solver->Step(seconds, touches);
  MoveTransforms();

  const auto side = [](Ref<Behaviour> behaviour) {
    auto& collider = static_cast<Collider&>(*behaviour);
    return typename Meetings<N>::Side{collider, FindBody(collider)};
  };
  for (const Touch& touch : touches) {
    meetings.Add(Meetings<N>::Kind::Contact, side(touch.a), side(touch.b), touch.point, touch.normal);
  }
}

template <int N>
ActorPart PhysicsWorld<N>::PartOf(Collider& collider, const Placement& placement) {
  ActorPart part{collider, *collider.volume, collider.edits, collider.GetTransform().LossyScale()};
  part.volume.placement = placement;
  return part;
}

template <int N>
void PhysicsWorld<N>::MirrorStandingCollider(ColliderEntry& entry) {
  Collider& collider = *entry.collider;
  // A moving body takes its colliders into its own actor, so one kept here as well would be in the
  // solver twice. Under a kinematic body the collider keeps this actor.
  if (!collider.Present() || collider.isTrigger || Moves(entry.body)) {
    entry.mirror.actor.reset();
  } else if (std::exchange(entry.mirroredAt, collider.Stamp()) != collider.Stamp() || !entry.mirror.actor) {
    // The placement goes to the actor and not to the part, so a collider that merely moves still
    // matches its old parts and keeps its actor.
    const ActorPart part = PartOf(collider, {});
    Update(entry.mirror, {&part, 1}, 0, {collider.volume->placement});
  }
}

template <int N>
void PhysicsWorld<N>::MirrorBody(BodyEntry& entry, float seconds) {
  Body& body = *entry.body;
  // The loads are emptied before the early return below, so a push counts for one step even if the
  // body sits that step out.
  const auto forces = std::exchange(body.forces, {});
  const auto impulses = std::exchange(body.impulses, {});
  const Vector3 atPoints = forces.offCenter * seconds + impulses.offCenter;
  // Forces are scaled by time and impulses are not: a force of 10 over 0.02 s adds 0.2, an impulse
  // of 10 adds 10.
  const Vector3 impulse = forces.central * seconds + impulses.central + atPoints;
  const Vector3 velocity = Widen(body.velocity) + (body.useGravity ? gravity * seconds : Vector3());

  entry.before = Placement::Of<N>(body.GetTransform());
  // A pose, velocity or push that is not finite, or too large to square, keeps the body out of
  // this step, and its transform stays where it is.
  if (!Moves(body) || !std::isfinite(LengthSquared(entry.before.position + velocity + impulse))) {
    entry.mirror.actor.reset();
    return;
  }

  // The centre of mass is the mean of the colliders' centres.
  bodyParts.clear();
  Vector3 centers;
  for (const ColliderEntry* part : carried) {
    if (part->body != entry.body || part->collider->isTrigger) continue;
    bodyParts.push_back(PartOf(*part->collider, part->collider->volume->placement));
    centers += bodyParts.back().volume.placement.position;
  }
  // With no solid collider, the transform's own position serves as the centre of mass.
  if (!bodyParts.empty()) entry.before.position = centers / static_cast<float>(bodyParts.size());
  // Needs the final centre. Without rotation, colliders at x = 1 and x = 3 have their centre at 2
  // and so lie at -1 and 1 within the body.
  for (ActorPart& part : bodyParts) part.volume.placement = entry.before.Inverted() * part.volume.placement;

  Update(entry.mirror, bodyParts, body.mass, {entry.before, velocity, body.spin});
  // Moves the moment from the world's origin to the centre of mass. An upward impulse of 1 at x =
  // 3 has a moment of 3 about the origin; with the centre at x = 2, 3 - 2 = 1 remains.
  entry.mirror.actor->Push(impulse, forces.moment * seconds + impulses.moment - Cross(entry.before.position, atPoints));
  moving.push_back(&entry);
}

template <int N>
void PhysicsWorld<N>::Update(Mirror& mirror, std::span<const ActorPart> parts, float mass, const Motion& motion) {
  if (!mirror.actor || mirror.mass != mass || !std::ranges::equal(mirror.parts, parts, Alike)) {
    mirror.actor.reset();
    mirror.parts.assign(parts.begin(), parts.end());
    mirror.mass = mass;
    mirror.actor = solver->MakeActor(mirror.parts, mass, motion.placement);
  }
  // Set on kept actors too, so changes made to the scene between steps reach the solver.
  mirror.actor->SetMotion(motion);
}

template <int N>
void PhysicsWorld<N>::MoveTransforms() {
  // One body may hang under another, so every target is known before anything moves, and parents move first.
  for (BodyEntry* entry : moving) {
    Body& body = *entry->body;
    const Motion motion = entry->mirror.actor->GetMotion();
    body.velocity = Vector<N>(motion.velocity);
    body.spin = motion.spin;
    // Finds where the transform sat relative to the centre of mass and carries that along with the
    // solved motion. Of<3> serves 2D as well, so an object at z = 5 keeps its z and its tilt.
    entry->target = motion.placement * (entry->before.Inverted() * Placement::Of<3>(body.GetTransform()));
    entry->depth = Depth(body.GetTransform());
  }
  std::ranges::sort(moving, {}, &BodyEntry::depth);
  for (const BodyEntry* entry : moving) {
    entry->body->GetTransform().SetPose(entry->target.position, entry->target.rotation);
  }
}

template class PhysicsWorld<2>;
template class PhysicsWorld<3>;

}  // namespace platform
