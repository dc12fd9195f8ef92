/*
 * Runs timelines that are written as JSON in a level, and checks the pose after each quarter of a
 * second. LoadWithTimelines puts the text into a TweenSerialized behaviour of an object under a
 * turned parent, so local and world movement give different results: the parent's z axis points
 * along the world's x.
 */
#include "tween/tween_fixture.h"

namespace test {
namespace {

using namespace platform;
using Integration::GameObjectEntity;

class AuthoredTweenTest : public TweenFixture {
 protected:
  /// `entity` becomes an object at the origin of a parent that is turned a quarter about y.
  void LoadWithTimelines(const std::string& timelines) {
    LoadLevel(R"({ "rotation": [0, 90, 0], "children": [{ "name": "Actor", "behaviours": {
      "TweenSerialized": { "timeLineDataList": [)" +
              timelines + "] } } }] }");
    entity = EntityOf("Actor");
  }
};

TEST_F(AuthoredTweenTest, StepsStartWhereTheLastEndedAndTimelinesCombine) {
  LoadWithTimelines(R"(
    { "tweens": [{ "type": "MoveToTD", "duration": 0.25, "targetPos": [0, 1, 0] },
                 { "type": "MoveTD", "duration": 0.5, "movement": [0, 0, 4], "easingFunction": "SmoothStart2" }] },
    { "tweens": [{ "type": "ScaleToTD", "duration": 0.25, "targetScale": [3, 3, 3] },
                 { "type": "ScaleTD", "duration": 0.5, "scale": [2, 2, 2] }] },
    { "tweens": [{ "type": "RotateToTD", "duration": 0.25, "targetRotation": [0, 40, 0] },
                 { "type": "RotateTD", "duration": 0.5, "rotationAmount": [60, 0, 0] }] })");
  Quarters(2);
  // The first quarter second goes to the steps with a target. The second is half of the next
  // steps: a squared easing gives 0.25 of 4, so local z is 1, seen as world x. The scale is
  // halfway from 3 to 3 * 2, and the turn is at 30 of 60 degrees.
  EXPECT_THAT(Pose().Position(), Near({1, 1, 0}));
  EXPECT_THAT(Pose().LocalScale(), Near(Vector3(4.5f)));
  EXPECT_THAT(Pose().LocalRotation(), IsRotation(Euler(30, 0, 0) * Euler(0, 40, 0)));
  Quarters(1);
  EXPECT_THAT(Pose().Position(), Near({4, 1, 0}));
  EXPECT_TRUE(Tweening());
  Quarters(1);
  EXPECT_FALSE(Tweening());
}

TEST_F(AuthoredTweenTest, AWorldTimelineStillTurnsAboutTheObjectsOwnAxis) {
  LoadWithTimelines(R"({ "isLocal": false, "tweens": [{ "type": "MoveTD", "movement": [0, 0, 1] },
    { "type": "RotateAxisTD", "duration": 0.25, "angle": 30, "axis": [0, 0, 5] }] })");
  // The move has no duration, so the whole quarter second is left for the turn. The axis has
  // length 5, which must not change the angle.
  Quarters(1);
  EXPECT_THAT(Pose().Position(), Near({0, 0, 1}));
  EXPECT_THAT(Pose().LocalRotation(), IsRotation(Euler(0, 0, 30)));
}

TEST_F(AuthoredTweenTest, ASwingIsEasedByDefaultAndAPingPongEndsAtItsStart) {
  LoadWithTimelines(R"({ "loopType": "PingPong", "loopCount": 2,
                         "tweens": [{ "type": "SwingTD", "duration": 2, "amount": [40, 0, 0] }] })");
  Quarters(1);
  // An eighth of the swing has passed. The peak comes at a quarter of it, and a sweep from 40 to
  // -40 takes half, so the peak is 0.25 of a sweep away. Without easing the angle would be 20.
  EXPECT_THAT(Pose().LocalRotation(), IsRotation(Euler(40 - 80 * Easing::SmoothStart2Stop2(0.25f), 0, 0)));
  // Two runs there and back take 2 * 2 * 2 seconds, or 32 quarters. The component stays for one
  // more update.
  Quarters(31);
  EXPECT_TRUE(Tweening());
  Quarters(1);
  EXPECT_FALSE(Tweening());
  EXPECT_THAT(Pose().LocalRotation(), IsRotation(Quaternion()));
}

TEST_F(AuthoredTweenTest, ASpawnComesBesideTheObjectWhenItsTimeHasPassed) {
  LoadWithTimelines(R"({ "tweens": [{ "type": "Wait", "duration": 0.5 },
    { "type": "SpawnLocalTD", "duration": 1, "entityPrefab": "@Crate", "localPos": [0, 0, 2], "localRotation": [10, 0, 0] }] })");
  // Wait and spawn take 1.5 seconds together, so the crate is due in the sixth quarter.
  Quarters(5);
  EXPECT_FALSE(Scene::Find("Crate"));
  Quarters(1);
  EXPECT_EQ(CompOf<LinkComp>("Crate").number, 7);
  EXPECT_THAT(PoseOf("Crate").Position(), Near({2, 0, 0}));
  EXPECT_THAT(PoseOf("Crate").Rotation(), IsRotation(Euler(10, 90, 0)));
}

TEST_F(AuthoredTweenTest, APooledViewPlaysAfreshFromEachPose) {
  WriteAsset("Bubble", R"({ "behaviours": { "TweenSerialized": { "timeLineDataList": [
    { "tweens": [{ "type": "MoveTD", "duration": 1, "movement": [0, 4, 0] }] }] } } })");
  for (const float x : {1.0f, 7.0f}) {
    entity = GameObjectEntity::CreateEntityPooled(TheWorld(), Template("Bubble"), {x, 0, 0}, {});
    Quarters(1);
    EXPECT_THAT(Pose().Position(), Near({x, 1, 0}));
    // The view goes back after a quarter of its move. If it kept its progress or its old start,
    // the second round would miss y = 1.
    entity.Destroy();
  }
}

}  // namespace
}  // namespace test
