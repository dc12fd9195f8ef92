/*
 * Runs the same tests against the 2D and the 3D physics world, then a few for queries and mesh
 * colliders that differ between them. PhysicsTest picks the types for its dimension, makes named
 * shapes, and reduces query results to a string of first letters. Recorders put on the shapes
 * write down the trigger and contact calls in the order they come. Time passes either through
 * Step, which drives the world directly, or through RunFrames, which goes through the engine.
 */
#include "platform/physics/physics.h"

#include <array>
#include <limits>
#include <random>

#include "platform/physics/colliders.h"
#include "platform/physics/contacts.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hears both triggers and contacts. The last contact is kept from enter calls alone, so it still
// describes the touch after the shapes have parted.
template <int N>
struct Recorder final : Behaviour, TriggerListener<N>, ContactListener<N> {
  void OnTriggerEnter(Ref<BasicCollider<N>> other) override { Note("enter ", other); }
  void OnTriggerExit(Ref<BasicCollider<N>> other) override { Note("exit ", other); }
  void OnContactEnter(const BasicContact<N>& contact) override {
    last = contact;
    Note("touch ", contact.other);
  }
  void OnContactExit(const BasicContact<N>& contact) override { Note("part ", contact.other); }

  // Writes first and calls then afterwards, because then may destroy objects or throw.
  void Note(const char* what, Ref<BasicCollider<N>> other) {
    heard.push_back(what + other->GetObject().name);
    if (then) then();
  }

  std::vector<std::string> heard;
  BasicContact<N> last;
  std::function<void()> then;
};

// Dimensions is an integral_constant, as typed tests are parameterised by types and cannot take a
// plain number.
template <class Dimensions>
class PhysicsTest : public test::EngineFixture {
 protected:
  static constexpr int n = Dimensions::value;
  using World = std::conditional_t<n == 3, Physics, Physics2D>;
  using Box = std::conditional_t<n == 3, BoxCollider, BoxCollider2D>;
  using Ball = std::conditional_t<n == 3, SphereCollider, CircleCollider2D>;
  using Capsule = std::conditional_t<n == 3, CapsuleCollider, CapsuleCollider2D>;
  using Body = BasicRigidBody<n>;
  using Hits = std::array<Ref<BasicCollider<n>>, 4>;

  static Vector<n> At(float x, float y) { return Vector<n>(Vector3(x, y, 0)); }

  // The position is relative to the parent, and it is set before the shape is added, so the shape
  // starts in its place.
  template <class Shape>
  static Shape& Make(const std::string& name, const Vector2& position, Ref<Transform> parent = {}) {
    SceneObject& object = Scene::Create(name, parent);
    object.GetTransform().SetLocalPosition({position, 0});
    return object.Add<Shape>();
  }

  /// Its top is at y = 0.
  static Box& MakeFloor() {
    Box& floor = Make<Box>("floor", {0, -0.5f});
    floor.GetTransform().SetLocalScale({20, 1, 20});
    return floor;
  }

  static Body& AddBody(Behaviour& to) { return to.GetObject().Add<Body>(); }
  static Recorder<n>& Listen(Behaviour& to) { return to.GetObject().Add<Recorder<n>>(); }

  // Steps of 0.02 s, so 50 of them are one second. No frames run here.
  static void Step(int count = 1) {
    for (int i = 0; i < count; ++i) World::Step(0.02f);
  }

  // Returns the number of hits written, at most the four that the buffer holds.
  static int Probe(const Vector2& center, float radius, Hits& hits, LayerMask mask = LayerMask::All()) {
    if constexpr (n == 3) {
      return Physics::OverlapSphere({center, 0}, radius, hits, mask);
    } else {
      return Physics2D::OverlapCircle(center, radius, hits, mask);
    }
  }

  /// The first letters of what a small ball finds.
  static std::string Find(const Vector2& center, LayerMask mask = LayerMask::All()) {
    Hits hits;
    std::string names;
    // Entries from count on are not filled and must not be read. Since one letter stands for an
    // object, the names within a test need different initials.
    for (int i = 0, count = Probe(center, 0.1f, hits, mask); i < count; ++i) names += hits[i]->GetObject().name[0];
    return names;
  }
};

using BothWorlds = testing::Types<std::integral_constant<int, 2>, std::integral_constant<int, 3>>;
// The empty last argument stands for the optional name generator and keeps strict compilers from
// complaining about a missing variadic argument.
TYPED_TEST_SUITE(PhysicsTest, BothWorlds, );

// The fixture is a dependent base here, hence this->template. The arguments are variadic because
// the commas in a braced position such as {1, 0} split it for the preprocessor.
#define MAKE(Shape, ...) this->template Make<typename TestFixture::Shape>(__VA_ARGS__)

TYPED_TEST(PhysicsTest, QueriesSeeWhatIsThereNow) {
  Transform& parent = Scene::Create().GetTransform();
  auto& box = MAKE(Box, "box", {1, 0}, parent);
  // The box ends at x = 1.5, which a ball of radius 0.1 at 1.55 reaches. At (1.59, 0.59) it is
  // 0.09 away on each axis but 0.127 from the corner.
  EXPECT_EQ(this->Find({1.55f, 0}), "b");
  EXPECT_EQ(this->Find({1.59f, 0.59f}), "");  // Within its bounds' reach, but past the corner.

  // The mirrored scale takes the box from (1, 0) to (-2, 0), and the quarter turn takes it on to
  // (0, -2). It is now 2 long in y, from -3 to -1, and no step has run before the queries that
  // follow.
  parent.SetLocalScale({-2, 1, 1});
  parent.SetLocalRotation(Euler(0, 0, 90));
  EXPECT_EQ(this->Find({1, 0}), "");
  EXPECT_EQ(this->Find({0, -3}), "b");
  // Half the size leaves y from -2.5 to -1.5 and x from -0.25 to 0.25.
  box.SetSize(box.Size() * 0.5f);
  EXPECT_EQ(this->Find({0, -3}), "");
  EXPECT_THAT(Vector2(box.WorldBounds().Max()), Near(Vector2(0.25f, -1.5f)));

  box.SetEnabled(false);
  EXPECT_EQ(this->Find({0, -2}), "");
  EXPECT_EQ(box.WorldBounds().Max(), Vector3(0));
  box.SetEnabled(true);
  parent.GetObject().SetActive(false);
  EXPECT_EQ(this->Find({0, -2}), "");
  parent.GetObject().SetActive(true);
  EXPECT_EQ(this->Find({0, -2}), "b");
}

TYPED_TEST(PhysicsTest, HitsComeOldestFirstWithinMaskAndBuffer) {
  auto& first = MAKE(Box, "a", {});
  for (const char* name : {"b", "c", "d"}) MAKE(Ball, name, {}).isTrigger = true;
  MAKE(Capsule, "e", {}).GetObject().layer = 3;
  // Switching the oldest shape off and on must not move it to the end of the order.
  first.SetEnabled(false);
  first.SetEnabled(true);
  // Five shapes overlap here, but the buffer takes four, so "e" drops out as the youngest.
  EXPECT_EQ(this->Find({}), "abcd");
  EXPECT_EQ(this->Find({}, {1 << 3}), "e");

  Scene::DestroyNow(first.GetObject());
  EXPECT_EQ(this->Find({}), "bcde");
  // The queries forget a destroyed shape at once; the count is read after a frame has passed.
  this->RunFrames();
  EXPECT_EQ(TestFixture::World::ObjectCount(), 4);
}

TYPED_TEST(PhysicsTest, RoundShapesStayRoundUnderScale) {
  auto& capsule = MAKE(Capsule, "capsule", {});
  capsule.SetLongAxis(CapsuleAxis::X);
  capsule.GetTransform().SetLocalScale({3, 2, 1});
  // The length follows the scale along the axis, 2 * 3 = 6, and the thickness the larger scale
  // across it, 1 * 2 = 2.
  EXPECT_THAT(Vector2(capsule.WorldBounds().size), Near(Vector2(6, 2)));
  // With radius 1 the straight part ends at x = 2, so (2, 1.05) is 0.05 outside the surface and
  // within reach. (2.9, 0.9) is 1.27 from that end, more than 1 + 0.1.
  EXPECT_EQ(this->Find({2, 1.05f}), "c");
  EXPECT_EQ(this->Find({2.9f, 0.9f}), "");

  auto& ball = MAKE(Ball, "ball", {10, 0});
  ball.SetCenter(this->At(1, 0));
  ball.GetTransform().SetLocalScale({2, 4, 1});
  // The centre moves to 10 + 1 * 2 = 12. The radius takes the larger scale, 0.5 * 4 = 2, so the
  // ball starts at x = 10.
  EXPECT_THAT(Vector2(ball.WorldBounds().Min()), Near(Vector2(10, -2)));
}

TYPED_TEST(PhysicsTest, BallAgainstTurnedBoxAgreesWithArithmetic) {
  auto& box = MAKE(Box, "box", {});
  // The fixed seed makes a failing index reproducible with the same standard library.
  std::mt19937 random(1);
  const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  // A 2D box turns about z alone, so the other two angles stay 0.
  const float tilt = this->n == 3 ? 360 : 0;
  for (int i = 0; i < 3000; ++i) {
    const Quaternion rotation = Euler(Vector3{any(0, tilt), any(0, tilt), any(0, 360)});
    // Every fifth box has no width and every seventh no height; at i = 0 and i = 35 both are 0.
    const Vector3 size{i % 5 == 0 ? 0 : any(0, 3), i % 7 == 0 ? 0 : any(0, 3), any(0, 3)};
    const Vector2 center{any(-2, 2), any(-2, 2)};
    box.GetTransform().SetLocalRotation(rotation);
    box.GetTransform().SetLocalScale(size);

    // Turns the ball's centre into the box's frame, where the distance is what sticks out past
    // half the size on each axis. Inside the box it is 0.
    const float gap = Length(glm::max(glm::abs(Inverse(rotation) * Vector3(center, 0)) - size * 0.5f, 0.0f));
    typename TestFixture::Hits hits;
    // A ball slightly larger than the gap must touch and one slightly smaller must not. The second
    // probe is skipped for tiny gaps, where its radius would be negative.
    ASSERT_EQ(this->Probe(center, gap + 0.002f, hits), 1) << i;
    ASSERT_TRUE(gap < 0.002f || this->Probe(center, gap - 0.002f, hits) == 0) << i;
  }
}

TYPED_TEST(PhysicsTest, AFallingBodyPassesATriggerAndLands) {
  auto& floor = this->Listen(this->MakeFloor());
  auto& zone = MAKE(Box, "zone", {0, 3});
  zone.isTrigger = true;
  auto& atZone = this->Listen(zone);
  auto& crate = MAKE(Box, "crate", {0, 5});
  this->AddBody(crate);
  auto& atCrate = this->Listen(crate);

  this->RunFrames(90);
  EXPECT_THAT(atCrate.heard, ElementsAre("enter zone", "exit zone", "touch floor"));
  EXPECT_THAT(atZone.heard, ElementsAre("enter crate", "exit crate"));
  EXPECT_THAT(floor.heard, ElementsAre("touch crate"));
  // The crate is 1 high, so it rests with its centre 0.5 above the floor's top.
  EXPECT_THAT(crate.GetTransform().Position(), Near(Vector3(0, 0.5f, 0), 0.06f));
  // The normal points from the other shape towards the listener, so the two sides see opposite
  // directions.
  EXPECT_THAT(atCrate.last.normal, Near(this->At(0, 1), 0.01f));
  EXPECT_THAT(floor.last.normal, Near(this->At(0, -1), 0.01f));
  EXPECT_NEAR(floor.last.point.y, 0, 0.2f);

  // The floor is 20 wide and now spans x = 40 to 60, which leaves nothing under the crate.
  floor.GetTransform().SetPosition({50, 0, 0});
  this->RunFrames(15);
  EXPECT_THAT(floor.heard, ElementsAre("touch crate", "part crate"));
  EXPECT_LT(crate.GetTransform().Position().y, -0.5f);
}

TYPED_TEST(PhysicsTest, ABodyHearsOfEachColliderUnderIt) {
  this->MakeFloor();
  // The body has no shape of its own and collides through the three children.
  auto& body = MAKE(Body, "table", {0, 3});
  auto& left = this->Listen(MAKE(Capsule, "left", {-1, -1}, body.GetTransform()));
  auto& right = this->Listen(MAKE(Capsule, "right", {1, -1}, body.GetTransform()));
  auto& top = this->Listen(MAKE(Ball, "top", {0, 0}, body.GetTransform()));
  auto& whole = this->Listen(body);

  this->Step(35);
  EXPECT_THAT(left.heard, ElementsAre("touch floor"));
  EXPECT_THAT(right.heard, ElementsAre("touch floor"));
  EXPECT_THAT(top.heard, IsEmpty());
  // The listener on the body hears one touch for each child that lands, while the children hear
  // just their own.
  EXPECT_THAT(whole.heard, ElementsAre("touch floor", "touch floor"));
  // The capsules hang 1 below the body and reach 1 further down, so the body stops at y = 2.
  EXPECT_NEAR(body.Position().y, 2, 0.06f);
}

TYPED_TEST(PhysicsTest, ATriggerNeedsABodyAndEndsInSilenceWhenSwitchedOff) {
  auto& zone = MAKE(Box, "zone", {});
  zone.isTrigger = true;
  auto& recorder = this->Listen(zone);
  auto& ball = MAKE(Ball, "ball", {});
  this->Step();
  EXPECT_THAT(recorder.heard, IsEmpty());

  auto& body = this->AddBody(ball);
  body.isKinematic = true;
  // Two steps but one "enter ball": staying inside is not reported again.
  this->Step(2);
  // Switching the ball off brings no exit, and switching it on again counts as a new entry.
  // Destroying the body below does bring the exit, as the ball itself is still there.
  ball.SetEnabled(false);
  this->Step();
  ball.SetEnabled(true);
  this->Step();
  EXPECT_EQ(body.Position(), this->At(0, 0));
  Scene::DestroyNow(body);
  this->Step();
  EXPECT_THAT(recorder.heard, ElementsAre("enter ball", "enter ball", "exit ball"));
}

TYPED_TEST(PhysicsTest, ListenersMayThrowAndDestroy) {
  auto& zone = MAKE(Box, "zone", {});
  zone.isTrigger = true;
  auto& ball = MAKE(Ball, "ball", {});
  this->AddBody(ball);
  // Stepping the world from inside a step is refused with an exception, which is logged under the
  // listener's name and does not keep the next listener from its turn.
  this->Listen(zone).then = [&] { this->Step(); };
  // The ball is gone after this, so the third recorder must not be told of it.
  this->Listen(zone).then = [&] { Scene::DestroyNow(ball.GetObject()); };
  auto& late = this->Listen(zone);

  this->RunFrames(2);
  EXPECT_THAT(this->log.TakeErrors(), ElementsAre(HasSubstr("zone: physics cannot be stepped")));
  EXPECT_THAT(late.heard, IsEmpty());
  EXPECT_EQ(TestFixture::World::ObjectCount(), 1);
}

TYPED_TEST(PhysicsTest, ForcesActOnceByTheirMode) {
  TestFixture::World::SetAutoStep(false);
  using enum ForceMode;
  // With mass 2, a value of 10 and steps of 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration
  // 10 * 0.02 = 0.2, Impulse 10 / 2 = 5, and VelocityChange 10 as it is.
  for (const auto& [mode, speed] : {std::pair{Force, 0.1f}, {Acceleration, 0.2f}, {Impulse, 5}, {VelocityChange, 10}}) {
    auto& body = MAKE(Body, "body", {});
    body.useGravity = false;
    body.SetMass(2);
    body.AddForce(this->At(10, 0), mode);
    // With automatic stepping off, a frame must neither move the body nor use up the force. Of the
    // two steps after it, the first alone may apply the force.
    this->RunFrames();
    this->Step(2);
    EXPECT_THAT(body.velocity, Near(this->At(speed, 0)));
    EXPECT_THAT(body.Position(), Near(this->At(speed * 0.04f, 0)));
  }
}

TYPED_TEST(PhysicsTest, ABlowOffCentreTurnsABodyButNotTheBodyUnderIt) {
  auto& body = this->AddBody(MAKE(Box, "body", {5, 5}));
  auto& child = this->AddBody(MAKE(Box, "child", {0, 3}, body.GetTransform()));
  body.useGravity = child.useGravity = false;
  // A 2D body has no z of its own, so the 7 has to survive the steps in the transform.
  body.GetTransform().SetPosition({5, 5, 7});
  body.AddForceAtPosition(this->At(0, 1), body.Position() + this->At(0.5f, 0), ForceMode::Impulse);

  this->Step(10);
  // The impulse of 1 gives the speed 1, which over 0.2 s lifts the body by 0.2.
  EXPECT_THAT(body.GetTransform().Position(), Near(Vector3(5, 5.2f, 7), 1e-3f));
  // The arm of 0.5 gives a spin of 0.5 * 6 = 3 radians per second, and so 0.6 after 0.2 s.
  EXPECT_NEAR(EulerAngles(body.GetTransform().Rotation()).z, 0.6f * radiansToDegrees, 0.5f);  // Inertia 1/6.
  // The child has its own body, so it keeps its place in the world, 5 + 3 = 8, while its parent
  // rises and turns.
  EXPECT_THAT(child.GetTransform().Position(), Near(Vector3(5, 8, 7), 1e-3f));
}

TYPED_TEST(PhysicsTest, SurvivesScalesOfZeroAndPlacesThatAreNoNumbers) {
  this->MakeFloor().GetTransform().SetLocalScale({});
  this->AddBody(MAKE(Box, "flat", {0, 1})).GetTransform().SetLocalScale({1, 0, 1});
  this->AddBody(MAKE(Capsule, "point", {0, 2})).GetTransform().SetLocalScale({});
  this->AddBody(MAKE(Ball, "lost", {std::numeric_limits<float>::quiet_NaN(), 0}));
  // A capsule scaled to nothing is still a point that a query can find.
  EXPECT_EQ(this->Find({0, 2}), "p");
  this->Step(50);
  EXPECT_EQ(this->Find({0, -0.5f}).front(), 'f');
}

TYPED_TEST(PhysicsTest, WarmStepsAndQueriesAllocateNothing) {
  this->MakeFloor();
  auto& wanderer = MAKE(Box, "wanderer", {5, 3});
  MAKE(Box, "zone", {0, 1}).isTrigger = true;
  auto& body = this->AddBody(MAKE(Ball, "ball", {0, 0.5f}));
  typename TestFixture::Hits hits;
  const auto bounce = [&] {
    body.velocity = this->At(0, 8);
    // The wanderer climbs from y = 3 to 14.9 and jumps back on the next call, so the world keeps
    // having to sort in a moved shape while the ball passes through the zone.
    for (int i = 0; i < 120; ++i) {
      wanderer.GetTransform().SetPosition({5, 3 + i * 0.1f, 0});
      this->Step();
      this->Probe({0, 0}, 1, hits);
    }
  };
  // Two unmeasured rounds let the buffers grow to what a round needs; the third is counted.
  bounce();
  bounce();
  EXPECT_EQ(test::CountAllocations(bounce), 0u);
}

using PhysicsQueries = test::EngineFixture;

TEST_F(PhysicsQueries, BoxesAndCapsulesFindAuthoredColliders) {
  ASSERT_TRUE(LoadScene(R"({ "position": [2, 2, 0], "behaviours": {
      "SphereCollider": { "radius": 0.1 }, "CircleCollider2D": { "radius": 0.1 },
      "RigidBody": { "isKinematic": true }, "RigidBody2D": { "mass": 3 } } })"));
  const LayerMask all = LayerMask::All();
  std::array<Ref<Collider>, 1> hits;
  // The box takes half extents, so it reaches 3 along the diagonal, past the ball at 2.83. Turned
  // the other way it misses.
  EXPECT_TRUE(Physics::CheckBox({}, {3, 0.1f, 0.1f}, Euler(0, 0, 45), all));
  EXPECT_FALSE(Physics::CheckBox({}, {3, 0.1f, 0.1f}, Euler(0, 0, -45), all));
  // From the capsule's end at (1.8, 1.8) to the ball is 0.283. The radii 0.2 + 0.1 cover that, but
  // 0.17 + 0.1 do not.
  EXPECT_EQ(Physics::OverlapCapsule({}, {1.8f, 1.8f, 0}, 0.2f, hits, all), 1);
  EXPECT_EQ(Physics::OverlapCapsule({}, {1.8f, 1.8f, 0}, 0.17f, hits, all), 0);

  using enum CapsuleDirection2D;
  std::array<Ref<Collider2D>, 1> flatHits;
  // In 2D the sizes are full ones, so 6 reaches as far as the 3 above.
  EXPECT_EQ(Physics2D::OverlapBox({}, {6, 0.2f}, 45, flatHits, all), 1);
  EXPECT_EQ(Physics2D::OverlapBox({}, {6, 0.2f}, -45, flatHits, all), 0);
  // Half the length plus the circle's 0.1 must reach 2.828: 5.5 gives 2.85 and 5.4 gives 2.8. The
  // last line is the same capsule lying down and turned the other way.
  EXPECT_EQ(Physics2D::OverlapCapsule({}, {1, 5.5f}, Vertical, -45, flatHits, all), 1);
  EXPECT_EQ(Physics2D::OverlapCapsule({}, {1, 5.4f}, Vertical, -45, flatHits, all), 0);
  EXPECT_EQ(Physics2D::OverlapCapsule({}, {5.5f, 1}, Horizontal, 45, flatHits, all), 1);
}

TEST_F(PhysicsQueries, AMeshIsASurfaceThatBodiesLandOn) {
  const auto mesh = std::make_shared<Mesh>();
  // The fourth vertex belongs to no triangle until the shard's list names it.
  mesh->SetVertices(std::array{Vector3(-1, 0, -1), Vector3(0, 0, 2), Vector3(1, 0, -1), Vector3(0, 1, 0)});
  mesh->SetTriangles(std::array{0, 1, 2});
  auto& ground = Scene::Create("ground").Add<MeshCollider>();
  const auto occupied = [](const Vector3& at) { return Physics::CheckBox(at, Vector3(0.1f), {}, LayerMask::All()); };
  EXPECT_FALSE(occupied({}));
  ground.SetMesh(mesh);
  ground.GetTransform().SetLocalScale(Vector3(5));
  // Scaled by 5 the tip is at z = 10, and at z = 9 the triangle is about 0.33 wide to either side.
  // The point at x = 4 is thus inside the bounds but off the surface.
  EXPECT_TRUE(occupied({0, 0, 9}));
  EXPECT_FALSE(occupied({4, 0, 9}));

  SceneObject& shard = Scene::Create("shard");
  shard.GetTransform().SetPosition({0, 0.05f, 0});
  mesh->SetTriangles(std::array{0, 1, 2, 0, 3, 2});  // The ground keeps the triangle that it took.
  shard.Add<MeshCollider>().SetMesh(mesh);
  shard.Add<RigidBody>();
  const auto& recorder = shard.Add<Recorder<3>>();
  RunFrames(30);
  EXPECT_THAT(recorder.heard, ElementsAre("touch ground"));
  EXPECT_NEAR(shard.GetTransform().Position().y, 0, 0.05f);

  // There are four vertices, so 4 is one past the last index; it is SetMesh that must refuse it.
  mesh->SetTriangles(std::array{0, 1, 4});
  EXPECT_THROW(ground.SetMesh(mesh), std::out_of_range);
}

}  // namespace
