/*
 * Loads a level of one camera and one target, whose JSON picks how the camera follows, aims or
 * backs off, then runs frames and compares the pose with values worked out by hand. The last test
 * instead calls the authoring components directly and reads what they stored or logged.
 */
#include "ecs_engine_integration/level_fixture.h"
#include "platform/input/device.h"

namespace test {
namespace {

using namespace platform;
using namespace Pelko::CameraSystems;
using testing::ElementsAre;
using testing::HasSubstr;

class CameraTest : public LevelFixture<> {
 protected:
  /// The camera stands at (0, 0, -10) and sees 60 degrees each way.
  void LoadWithTarget(const std::string& target, const std::string& lens = "{}") {
    // A square screen makes the horizontal angle equal the vertical one, so the box cases can use
    // a half-angle of 30 for both.
    Device::Get().screenWidth = Device::Get().screenHeight;
    LoadLevel(R"({ "name": "Camera", "position": [0, 0, -10], "behaviours": { "Camera": )" + lens +
              R"(, "CameraSerialized": {}, "FollowerCameraSerialized": {} } }, { "name": "Target", )" + target + "}");
  }

  static Transform& Eye() { return PoseOf("Camera"); }
};

TEST_F(CameraTest, AFollowLookTargetPlacesTheCameraByItsDefaultsWhateverItsScale) {
  LoadWithTarget(R"("position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [3, 3, 3],
                    "behaviours": { "CamTargetFollowLookSerialized": {} })");
  RunFrames();
  // The yaw of 90 turns the default offset (0, 8.5, -15) into (-15, 8.5, 0), and the target's x of
  // 1 makes that -14. Scaled by 3, it would be -44.
  EXPECT_THAT(Eye().Position(), Near({-14, 8.5f, 0}));
  EXPECT_THAT(Eye().Rotation(), IsRotation(Euler(28, 90, 0)));

  PoseOf("Target").SetPosition({101, 0, 0});
  RunFrames(1, 0.1f);
  // The goal is now 100 away, so the speed is 20 + 100 * 2 = 220, and 0.1 seconds cover 22 of the
  // way.
  EXPECT_THAT(Eye().Position(), Near({-14 + (20 + 100 * 2) * 0.1f, 8.5f, 0}, 1e-3f));
}

TEST_F(CameraTest, AFollowTargetKeepsItsStartingOffsetAndALookTargetAimsFromTheNewPlace) {
  LoadWithTarget(R"("behaviours": { "CamTargetLookSerialized": {}, "CamTargetFollowSerialized": { "component": {
    "camInitLocalPos": [0, 0, -4], "camMinSpeed": 8, "camExtraSpeedFromDistanceMultiplier": 0 } } })");
  RunFrames();
  PoseOf("Target").SetPose({5, 0, 0}, Euler(0, 180, 0));
  // At speed 8 a frame of 0.25 covers 2; the third step is cut to 1 so that the camera stops at
  // its goal. The target's half turn leaves the offset at z = -4.
  for (const float x : {2.0f, 4.0f, 5.0f, 5.0f}) {
    RunFrames(1, 0.25f);
    EXPECT_THAT(Eye().Position(), Near({x, 0, -4}));
    EXPECT_THAT(Eye().Forward(), Near(Normalized(Vector3(5 - x, 0, 4))));
  }
}

TEST_F(CameraTest, CamerasBackOffUntilTheSeeBoxesFit) {
  // At z = 0 the view's half-width is 10 tan 30; a point 1 outside a side plane lies 1 / cos 30 beyond that.
  const float outside = (10 * 0.5f + 1) / std::sqrt(0.75f);
  // At distance 12 the half-width is 12 tan 30, about 6.93, which equals outside, hence -12. The
  // box 13 wide needs only 6.5 sideways, so its height decides. The orthographic camera stays put
  // even for a box of 50.
  const struct {
    std::string box;
    std::string lens;
    float cameraZ;
  } cases[] = {
      {"{}", "{}", -10},
      {fmt::format(R"({{ "offset": [{}, 0, 0], "size": [0, 0, 0] }})", -outside), "{}", -12},
      {fmt::format(R"({{ "size": [13, {}, 0] }})", 2 * outside), "{}", -12},
      {R"({ "size": [50, 50, 1] })", R"({ "orthographic": true })", -10},
  };
  for (const auto& [box, lens, cameraZ] : cases) {
    LoadWithTarget(R"("behaviours": { "CamTargetSeeSerialized": { "component": )" + box + "} }", lens);
    RunFrames();
    EXPECT_THAT(Eye().Position(), Near({0, 0, cameraZ}, 1e-3f)) << box;
  }
}

TEST_F(CameraTest, AuthoringTakesThePoseFromTheFollowerCamera) {
  LoadWithTarget(R"("scale": [2, 2, 2], "behaviours": {
    "CamTargetFollowSerialized": { "component.camExtraSpeedFromDistanceMultiplier": 0 },
    "CamTargetFollowLookSerialized": { "useTransform": true } })");
  const auto follow = Named("Target").Get<CamTargetFollowSerialized>();
  follow->UpdateLocalPosAndRot();
  // The camera stands 10 behind a target of scale 2, so in the target's space the offset is -10 /
  // 2 = -5.
  EXPECT_THAT(follow->component.camInitLocalPos, Near({0, 0, -5}));
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("CamExtraSpeedFromDistanceMultiplier is 0")));

  const auto followLook = Named("Target").Get<CamTargetFollowLookSerialized>();
  followLook->UpdateLocalPosAndRot();
  EXPECT_THAT(CompOf<CamTargetFollowLookComp>("Target").camLocalPos, Near({0, 0, -5}));
  followLook->useTransform = false;
  followLook->UpdateLocalPosAndRot();
  EXPECT_THAT(CompOf<CamTargetFollowLookComp>("Target").camLocalPos, Near({0, 8.5f, -15}));

  Scene::DestroyNow(Named("Camera"));
  follow->UpdateLocalPosAndRot();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("There is no follower camera in scene"));
}

}  // namespace
}  // namespace test
