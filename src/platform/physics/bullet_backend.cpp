/*
 * Carries out the three-dimensional solver on Bullet and measures gaps with its GJK search. An
 * actor builds shapes from its parts, owns them along with the body, and is found again through
 * the body's user pointer. After a step every contact point is traced back to the colliders
 * nearest to it, which uses the same Gap that serves callers from outside.
 */
#include <algorithm>
#include <limits>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/backend.h"

namespace platform {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(const Placement& placement) {
  const Quaternion& q = placement.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(placement.position));
}

Placement FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  // Quaternion takes w first, whereas Bullet's own constructor takes it last.
  return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

/// Bullet's distance search takes corners less than 0.01 apart for the same, so it is shown everything enlarged.
constexpr float magnification = 128;

btVector3 Magnified(const Vector3& v) { return ToBullet(v * magnification); }

/// The least `measure(piece)` over the convex pieces of a volume's magnified core.
template <class Measure>
float LeastOverCore(const Volume& volume, const Measure& measure) {
  if (volume.triangles.empty()) {
    btBoxShape box(Magnified(volume.halfExtents));
    // Bullet keeps a box as an inner box plus a margin, and the search goes by the inner one.
    // Without a margin that has the full size.
    box.setMargin(0);
    return measure(box);
  }
  float least = std::numeric_limits<float>::infinity();
  // Three corners make a triangle, and one or two left over are ignored. Nothing can be nearer
  // than touching, so the search ends at 0.
  for (auto rest = volume.triangles; rest.size() >= 3 && least > 0; rest = rest.subspan(3)) {
    least = std::min(least, measure(btTriangleShape(Magnified(rest[0]), Magnified(rest[1]), Magnified(rest[2]))));
  }
  return least;
}

class BulletActor final : public Actor {
 public:
  BulletActor(btDynamicsWorld& world, std::span<const ActorPart> parts, float mass, const Placement& at)
      : world(world), parts(parts), body(mass, nullptr, Assemble(mass > 0)) {
    btVector3 inertia(0, 0, 0);
    // A body that stands still may have a triangle mesh for its shape, for which Bullet cannot
    // work out an inertia.
    if (mass > 0) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    // This also turns the inertia into world space, so it must follow setMassProps. It must
    // precede addRigidBody, which takes the bounding box from where the body is.
    body.setCenterOfMassTransform(ToBullet(at));
    body.setUserPointer(this);
    if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);  // Its floor may be moved away at any time.
    world.addRigidBody(&body);
  }
  BulletActor(const BulletActor&) = delete;
  BulletActor& operator=(const BulletActor&) = delete;
  ~BulletActor() override { world.removeRigidBody(&body); }

  Motion GetMotion() const override {
    return {FromBullet(body.getCenterOfMassTransform()), FromBullet(body.getLinearVelocity()),
            FromBullet(body.getAngularVelocity())};
  }

  void SetMotion(const Motion& motion) override {
    // The velocities go first, because setCenterOfMassTransform copies them into the body's
    // interpolation state.
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.spin));
    body.setCenterOfMassTransform(ToBullet(motion.placement));
    // The world's step refreshes the boxes of active bodies only, so one that stands still would
    // keep its old box after a move.
    world.updateSingleAabb(&body);
  }

  void Push(const Vector3& impulse, const Vector3& angularImpulse) override {
    body.applyCentralImpulse(ToBullet(impulse));
    body.applyTorqueImpulse(ToBullet(angularImpulse));
  }

  /// Found by distance: a contact's own child index names a triangle instead when a mesh is involved.
  static Ref<Behaviour> ColliderAt(const btCollisionObject& object, const btVector3& localPoint) {
    // The local point and the parts' volumes are both in the actor's frame, so they compare
    // directly. Without extents or radius this volume is a single point.
    const Volume point{.placement = {FromBullet(localPoint)}};
    const auto gap = [&](const ActorPart& part) { return Backend<3>::Gap(part.volume, point); };
    return std::ranges::min_element(static_cast<BulletActor*>(object.getUserPointer())->parts, {}, gap)->collider;
  }

 private:
  btCollisionShape* Assemble(bool moves) {
    for (const ActorPart& part : parts) shapes.push_back(MakeShape(part.volume, moves));
    // A single part that is not displaced needs no compound around it.
    if (parts.size() == 1 && parts[0].volume.placement == Placement()) return shapes[0].get();

    auto compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // The compound does not own its children; `shapes` keeps them alive. Adding the compound to
      // that vector may move the pointers but not the shapes.
      compound->addChildShape(ToBullet(parts[i].volume.placement), shapes[i].get());
    }
    return shapes.emplace_back(std::move(compound)).get();
  }

  std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume, bool moves) {
    // Bullet's triangle meshes cannot move, so a moving part gets the convex hull of its corners,
    // which fills any hollows.
    if (!volume.triangles.empty()) return moves ? MakeHull(volume.triangles) : MakeSurface(volume.triangles);
    if (volume.radius == 0) {
      return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfExtents, Solver::leastExtent)));
    }
    const float radius = std::max(volume.radius, Solver::leastExtent);
    if (volume.halfExtents.y == 0) return std::make_unique<btSphereShape>(radius);
    // Bullet's height runs between the centres of the two end spheres: half extents with a y of
    // 0.5 give 1, and with a radius of 0.5 the capsule measures 2 from tip to tip.
    return std::make_unique<btCapsuleShape>(radius, volume.halfExtents.y * 2);
  }

  static std::unique_ptr<btCollisionShape> MakeHull(std::span<const Vector3> corners) {
    // The corners are packed more tightly than btVector3, the stride Bullet assumes by default.
    auto hull = std::make_unique<btConvexHullShape>(&corners[0].x, static_cast<int>(corners.size()), sizeof(Vector3));
    // A hull's margin is added outside its corners, so Bullet's larger default would swell the
    // shape.
    hull->setMargin(Solver::leastExtent);
    return hull;
  }

  std::unique_ptr<btCollisionShape> MakeSurface(std::span<const Vector3> corners) {
    // The shape made below only refers to the mesh, so the actor has to keep it.
    surface = std::make_unique<btTriangleMesh>();
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
      surface->addTriangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
    }
    return std::make_unique<btBvhTriangleMeshShape>(surface.get(), true);
  }

  btDynamicsWorld& world;
  std::span<const ActorPart> parts;
  std::unique_ptr<btTriangleMesh> surface;  // An actor that stands still has only one part.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  // Must stay the last member: its initialiser runs Assemble, which reads `parts` and fills
  // `surface` and `shapes`.
  btRigidBody body;
};

class BulletSolver final : public Solver {
 public:
  BulletSolver() {
    // Bullet's world starts with a downward pull and hands it to the bodies added, so it is
    // cleared before there are any.
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);
  }

  std::unique_ptr<Actor> MakeActor(std::span<const ActorPart> parts, float mass, const Placement& at) override {
    return std::make_unique<BulletActor>(world, parts, mass, at);
  }

  void Step(float seconds, std::vector<Touch>& touches) override {
    // With 0 substeps Bullet takes one step of exactly this length instead of dividing time into
    // fixed steps.
    world.stepSimulation(seconds, 0);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      // A compound body can touch with several colliders at once, so they are looked up for each
      // point. A box resting on four points yields four touches.
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        touches.push_back({BulletActor::ColliderAt(*manifold.getBody0(), point.m_localPointA),
                           BulletActor::ColliderAt(*manifold.getBody1(), point.m_localPointB),
                           FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
      }
    }
  }

 private:
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

}  // namespace

template <>
float Backend<3>::Gap(const Volume& a, const Volume& b) {
  // `a` is put at the origin and `b` relative to it, before enlarging, so that precision does not
  // suffer far from the world's origin. With `a` at x = 1000 and `b` at 1002, `b` is placed at
  // 256.
  const btTransform placeA = ToBullet({{}, a.placement.rotation});
  const btTransform placeB =
      ToBullet({(b.placement.position - a.placement.position) * magnification, b.placement.rotation});
  const float betweenCores = LeastOverCore(a, [&](const btConvexShape& pieceA) {
    return LeastOverCore(b, [&](const btConvexShape& pieceB) {
      btGjkEpaSolver2::sResults result;
      // The search returns false when the pieces overlap. The 0 then ends the loops over triangles
      // on both sides.
      return btGjkEpaSolver2::Distance(&pieceA, placeA, &pieceB, placeB, {1, 0, 0}, result) ? result.distance : 0;
    });
  });
  // Spheres of radius 0.5 with centres 3 apart come out of the search as 384, and 384 / 128 - 1 =
  // 2.
  return betweenCores / magnification - a.radius - b.radius;
}

template <>
std::unique_ptr<Solver> Backend<3>::MakeSolver() {
  return std::make_unique<BulletSolver>();
}

}  // namespace platform
