/*
 * Runs overlap queries and gizmo drawing of 2D and 3D shape groups against tiny colliders in a
 * test scene. Place drops specks with one-letter names and Find joins the names of the hits, so
 * one string comparison covers which colliders were hit, how often and in what order.
 */
#include "pelkolib/shapes/shape_group.h"

#include <array>

#include "platform/physics/colliders.h"
#include "platform/render/gizmos.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace PelkoLib::Shapes;

struct Sensor final : Behaviour {
  static void Describe(TypeBuilder<Sensor>& type) { type.Field("solid", &Sensor::solid).Field("flat", &Sensor::flat); }

  ShapeGroup solid;
  Shape2DGroup flat;
};

class ShapeGroupTest : public test::EngineFixture {
 protected:
  /// A speck in both worlds.
  static void Place(const std::string& name, const Vector2& position, int layer = 0) {
    SceneObject& object = Scene::Create(name);
    object.layer = layer;
    object.GetTransform().SetPosition({position, 0});
    object.Add<SphereCollider>().SetRadius(0.01f);
    object.Add<CircleCollider2D>().SetRadius(0.01f);
  }

  // The buffer size caps the number of hits, and the mask {1} admits layer 0 but not layer 1.
  template <int N>
  static std::string Find(const BasicShapeGroup<N>& group, std::size_t room = 8) {
    std::vector<Ref<BasicCollider<N>>> buffer(room);
    std::string names;
    for (int i = 0, count = group.Overlap(buffer, {1}); i < count; ++i) names += buffer[i]->GetObject().name;
    return names;
  }
};

TEST_F(ShapeGroupTest, AuthoredShapesFollowTheirParentButKeepTheirSize) {
  Types::Register<Sensor>();
  // The parent takes localPos [5, 0, 0] to (0, 10, 0) while the size stays 4, so the box covers y
  // from 8 to 12: 11.9 hits, 12.1 misses. Two quarter turns stand the capsules along y, reaching
  // 2.5 as 0.5 + 2 in 3D and as half of 5 in 2D.
  ASSERT_TRUE(LoadScene(R"({ "rotation": [0, 0, 90], "scale": [2, 2, 2], "behaviours": { "Sensor": {
    "solid.shapes": [
      { "parent": ".", "localPos": [5, 0, 0], "size": [4, 1, 1] },
      { "parent": ".", "type": "Sphere", "localPos": [10, 0, 0] },
      { "parent": ".", "type": "Capsule", "size": [0.5, 2, 0], "localRotation": [0, 0, 90] } ],
    "flat.shapes": [
      { "parent": ".", "localPos": [5, 0], "size": [4, 1] },
      { "parent": ".", "type": "Circle2D", "localPos": [10, 0] },
      { "parent": ".", "type": "Capsule2D", "size": [1, 5], "localRotation": [0, 0, 90] } ] } } })"));
  Place("b", {0, 11.9f});
  Place("s", {0.9f, 20});
  Place("c", {0, 2.4f});
  for (const Vector2& outside : {Vector2(0, 12.1f), {0.6f, 10}, {1.1f, 20}, {0, 2.6f}, {0.6f, 0}}) Place("-", outside);
  // These sit at the shape centres, so their layer alone keeps them out.
  for (const Vector2& center : {Vector2(0, 0), {0, 10}, {0, 20}}) Place("?", center, 1);

  const Ref<Sensor> sensor = Scene::FindFirst<Sensor>();
  EXPECT_EQ(Find(sensor->solid), "csb");
  EXPECT_EQ(Find(sensor->flat), "csb");
}

TEST_F(ShapeGroupTest, ReturnsEveryHitThatFitsLastFoundFirst) {
  Place("a", {0, 0});
  Place("b", {0.4f, 0});
  Transform& parent = Scene::Create().GetTransform();
  ShapeGroup group;
  group.shapes = {{.localPos = {0.8f, 0, 0}, .parent = parent}, {.parent = parent}};
  // The first shape finds b, the second a and then b; read backwards that is "bab", with b once
  // per shape that holds it. Two slots take b and a, hence "ab".
  EXPECT_EQ(Find(group, 4), "bab");
  EXPECT_EQ(Find(group, 3), "bab");
  EXPECT_EQ(Find(group, 2), "ab");
  EXPECT_EQ(Find(group, 0), "");

  std::array<Ref<Collider>, 4> buffer;
  EXPECT_EQ(test::CountAllocations([&] { group.Overlap(buffer, LayerMask::All()); }), 0u);
  // The buffer still holds three hits here, which an empty group must null.
  EXPECT_EQ(ShapeGroup().Overlap(buffer, LayerMask::All()), 0);
  EXPECT_THAT(buffer, testing::Each(Ref<Collider>()));

  group.shapes[0].type = ShapeGroup::ShapeType{3};
  EXPECT_THROW(Find(group), std::out_of_range);
  // Overlap throws for a shape without a parent, whereas DrawGizmos skips it.
  group.shapes = {{}};
  EXPECT_THROW(Find(group), std::logic_error);
}

TEST_F(ShapeGroupTest, OutlinesShapesWithAParentInTheirOwnFrame) {
  Transform& parent = Scene::Create().GetTransform();
  parent.SetLocalScale(Vector3(2));
  Shape2DGroup group;
  group.shapes = {{}, {.localPos = {1, 0}, .size = {3, 4}, .parent = parent}};
  group.shapes.push_back({.parent = parent, .type = Shape2DGroup::ShapeType::Capsule2D});
  const Matrix4 outer = Trs({7, 7, 7}, {}, Vector3(1));
  Gizmos::SetMatrix(outer);

  group.DrawGizmos({1, 0, 0, 1});
  ASSERT_EQ(Gizmos::Drawn().size(), 5u);
  const Gizmo& box = Gizmos::Drawn()[0];
  EXPECT_EQ(box.size, Vector3(3, 4, 0));
  EXPECT_EQ(box.color, (Color{1, 0, 0, 1}));
  // The parent's scale doubles the centre's x from 1 to 2 but leaves the offset of 1 alone, and
  // the outer matrix adds nothing.
  EXPECT_THAT(MultiplyPoint(box.matrix, {0, 1, 0}), test::Near(Vector3(2, 1, 0)));
  EXPECT_EQ(Gizmos::Matrix(), outer);
}

}  // namespace
