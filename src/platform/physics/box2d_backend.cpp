/*
 * Carries out the two-dimensional solver on Box2D and measures gaps with its distance search. The
 * solver owns the world; an actor wraps one body in it and leaves every fixture a pointer back to
 * the part it was made from. After a step those pointers turn Box2D's contacts into touches
 * between colliders. Going in, z is dropped and a rotation becomes an angle about z; coming out, z
 * is 0.
 */
#include <algorithm>
#include <array>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/physics/backend.h"

namespace platform {
namespace {

b2Vec2 ToBox2D(const Vector3& v) { return {v.x, v.y}; }
Vector3 FromBox2D(const b2Vec2& v) { return {v.x, v.y, 0}; }
// A turn by t about z holds sin(t/2) in z and cos(t/2) in w. For 90 degrees both are about 0.707,
// so atan2 gives pi/4 and doubling it pi/2.
float AngleOf(const Placement& placement) { return 2 * std::atan2(placement.rotation.z, placement.rotation.w); }

std::array<b2Vec2, 4> CoreCorners(const Volume& volume) {
  const Vector3& half = volume.halfExtents;
  return {{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
}

class Box2DActor final : public Actor {
 public:
  Box2DActor(b2World& world, std::span<const ActorPart> parts, float mass, const Placement& at) {
    b2BodyDef definition;
    definition.type = mass > 0 ? b2_dynamicBody : b2_staticBody;
    definition.position = ToBox2D(at.position);
    definition.angle = AngleOf(at);
    body = world.CreateBody(&definition);
    for (const ActorPart& part : parts) AddPart(part);

    // With a density of 1 the body's mass is so far its area. Inertia per mass depends on the
    // shape alone and is scaled to the wanted mass: a 1 by 1 box has 1/6, so a mass of 3 gets 0.5.
    // A static body has mass 0, hence the test. This must follow the parts, because adding a
    // fixture computes the mass anew.
    const float inertiaPerMass = body->GetMass() > 0 ? body->GetInertia() / body->GetMass() : 0;
    const b2MassData massData{mass, {0, 0}, inertiaPerMass * mass};
    body->SetMassData(&massData);
  }
  Box2DActor(const Box2DActor&) = delete;
  Box2DActor& operator=(const Box2DActor&) = delete;
  ~Box2DActor() override { body->GetWorld()->DestroyBody(body); }

  Motion GetMotion() const override {
    return {Placement::InPlane(FromBox2D(body->GetPosition()), body->GetAngle()), FromBox2D(body->GetLinearVelocity()),
            Axis::forward * body->GetAngularVelocity()};
  }

  void SetMotion(const Motion& motion) override {
    body->SetTransform(ToBox2D(motion.placement.position), AngleOf(motion.placement));
    body->SetLinearVelocity(ToBox2D(motion.velocity));
    body->SetAngularVelocity(motion.spin.z);
  }

  void Push(const Vector3& impulse, const Vector3& angularImpulse) override {
    body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
    body->ApplyAngularImpulse(angularImpulse.z, true);
  }

  static Ref<Behaviour> ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<const ActorPart*>(fixture.GetUserData().pointer)->collider;
  }

 private:
  /// Box2D has no capsule, so that is a box between two circles.
  void AddPart(const ActorPart& part) {
    // A radius of 0.5 with half extents (0, 0.5, 0) gives a box of half extents 0.5 by 0.5 and
    // circles 0.5 above and below its middle. Without a radius only the box is made; with a radius
    // but no height, only one circle.
    const Volume& volume = part.volume;
    if (volume.radius == 0 || volume.halfExtents.y > 0) {
      const Vector3 half = glm::max(volume.halfExtents + Axis::right * volume.radius, Solver::leastExtent);
      b2PolygonShape box;
      box.SetAsBox(half.x, half.y, ToBox2D(volume.placement.position), AngleOf(volume.placement));
      AddFixture(part, box);
    }
    if (volume.radius > 0) AddCircle(part, volume.halfExtents);
    if (volume.radius > 0 && volume.halfExtents.y > 0) AddCircle(part, -volume.halfExtents);
  }

  void AddCircle(const ActorPart& part, const Vector3& offset) {
    b2CircleShape circle;
    circle.m_p = ToBox2D((part.volume.placement * Placement{offset}).position);
    circle.m_radius = std::max(part.volume.radius, Solver::leastExtent);
    AddFixture(part, circle);
  }

  // Box2D clones the shape, so a local one will do. The part is kept by address and must not move
  // while the fixture lives.
  void AddFixture(const ActorPart& part, const b2Shape& shape) {
    body->CreateFixture(&shape, 1)->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&part);
  }

  b2Body* body;
};

class Box2DSolver final : public Solver {
 public:
  Box2DSolver() { world.SetAllowSleeping(false); }  // A body's floor may be moved away at any time.

  std::unique_ptr<Actor> MakeActor(std::span<const ActorPart> parts, float mass, const Placement& at) override {
    return std::make_unique<Box2DActor>(world, parts, mass, at);
  }

  void Step(float seconds, std::vector<Touch>& touches) override {
    world.Step(seconds, velocityIterations, positionIterations);
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      // Box2D also lists pairs of which only the bounding boxes overlap.
      if (!contact->IsTouching()) continue;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // Box2D's normal leads from A to B, so it is turned round to suit Touch.
      touches.push_back({Box2DActor::ColliderOf(*contact->GetFixtureA()),
                         Box2DActor::ColliderOf(*contact->GetFixtureB()), FromBox2D(manifold.points[0]),
                         -FromBox2D(manifold.normal)});
    }
  }

 private:
  static constexpr int velocityIterations = 8;
  static constexpr int positionIterations = 3;

  b2World world{{0, 0}};
};

}  // namespace

template <>
float Backend<2>::Gap(const Volume& a, const Volume& b) {
  // The proxies only point to these corners, so the arrays must live until the search is done. A
  // circle's four corners coincide and act as a point.
  const std::array cornersA = CoreCorners(a);
  const std::array cornersB = CoreCorners(b);
  b2DistanceInput input;
  input.proxyA.Set(cornersA.data(), cornersA.size(), 0);
  input.proxyB.Set(cornersB.data(), cornersB.size(), 0);
  input.transformA.Set(ToBox2D(a.placement.position), AngleOf(a.placement));
  input.transformB.Set(ToBox2D(b.placement.position), AngleOf(b.placement));
  input.useRadii = false;

  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  constexpr float rounding = 1e-5f;  // Cores that overlap do not always come out at exactly 0.
  // The search saw only the cores, so the radii come off here: circles of radius 0.5 with centres
  // 3 apart are about 2 apart. The result does not tell how deeply two cores overlap.
  return output.distance - rounding - a.radius - b.radius;
}

template <>
std::unique_ptr<Solver> Backend<2>::MakeSolver() {
  return std::make_unique<Box2DSolver>();
}

}  // namespace platform
