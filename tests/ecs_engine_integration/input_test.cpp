/*
 * Drives the input layer one frame at a time through a simulated pointer, and reads the results
 * from the entities of a loaded level. PointerFrame sets the pointer's place and its held state
 * and then lets a frame run, so a press or a release is simply a change from one call to the next,
 * and the order of the calls is the gesture itself. What the systems made of it is read from the
 * listener's copy of the input, from click tags and from joystick components. The swipe test needs
 * no level: it feeds handmade input straight to a detector.
 */
#include "ecs_engine_integration/input/swipe_detector.h"
#include "ecs_engine_integration/level_fixture.h"
#include "platform/input/device.h"
#include "platform/scene/rect_transform.h"

namespace test {
namespace {

using namespace platform;
using namespace Ecs;
using namespace Integration;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public LevelFixture<> {
 protected:
  InputTest() { LoadFullLevel(); }

  static InputData Heard() { return CompOf<InputListenerComp>("Listener").input; }

  // Spells the set flags as words in a fixed order, each with a blank after it. One comparison
  // thus also proves that the flags left out are off, and an empty string means that none is set.
  static std::string Flags() {
    const InputData input = Heard();
    return std::string(input.isFingerDownThisFrame ? "pressed " : "") + (input.isFingerDown ? "held " : "") +
           (input.isFingerDownNoUI ? "free " : "") + (input.isFingerUpThisFrame ? "released " : "") +
           (input.isOnUI ? "ui " : "");
  }

  static bool Clicked(std::string_view name) { return EntityOf(name).HasTag<ButtonClickedTag>(); }
};

TEST_F(InputTest, FollowsADragInInches) {
  PointerFrame({10, 10}, true);
  EXPECT_EQ(Flags(), "pressed held free ");
  EXPECT_EQ(Heard().deltaMovementInch, Vector2());
  EXPECT_EQ(Heard().inputDuration, frameTime);

  PointerFrame({74, 10}, true);
  EXPECT_EQ(Flags(), "held free ");
  PointerFrame({74, 138}, false);
  EXPECT_EQ(Flags(), "released ");
  // Only the last frame's move counts here: 128 pixels up and none sideways. The XZ form puts the
  // screen's y in z.
  EXPECT_EQ(Heard().deltaMovementInchXZ(), Vector3(0, 0, 1));
  // From (10, 10) to (74, 138) is 64 by 128 pixels. As 0.5 by 1 inch is expected, the level runs
  // at 128 pixels to the inch.
  EXPECT_EQ(Heard().totalDeltaMovementInInc, Vector2(0.5f, 1));
  EXPECT_EQ(Heard().inputScreenPosStart, Vector3(10, 10, 0));

  RunFrames();
  EXPECT_EQ(Flags(), "");
  // Three pointer frames and this one make four. The time starts at one frameTime in the frame of
  // the press and still grows in the frame after the release.
  EXPECT_FLOAT_EQ(Heard().inputDuration, 4 * frameTime);

  // Held is set and taken back before any frame runs, so press and release fall into the same
  // frame. Both must be reported, and the finger counts as neither held nor free.
  Input::Get().SetPointerHeld(true);
  PointerFrame(offButton, false);
  EXPECT_EQ(Flags(), "pressed released ");
}

TEST_F(InputTest, APressOnTheInterfaceIsNeverFreeEvenAfterAMissedRelease) {
  PointerFrame(offButton, true);
  // The input system runs only while playing, so the release in the next call goes unseen.
  Manager().ChangeState(paused);
  PointerFrame(offButton, false);
  EXPECT_EQ(Flags(), "pressed held free ");  // The listener keeps its last copy.
  Manager().ChangeState(playing);
  RunFrames();
  // Held is off again, but free is left over from the press whose release was missed. The next
  // press, on the button, has to clear it.
  EXPECT_EQ(Flags(), "free ");

  PointerFrame(onButton, true);
  EXPECT_EQ(Flags(), "pressed held ui ");
  // Sliding off the button clears the ui flag but does not make the finger free: the place where
  // the press began decides.
  PointerFrame(offButton, true);
  EXPECT_EQ(Flags(), "held ");
}

TEST_F(InputTest, AwakeTakesTheScreensDensityAndAddsAnEventSystemOnlyWhenNeeded) {
  EXPECT_TRUE(Scene::Find("EventSystem - Created by InputSystem"));
  EXPECT_FALSE(Input::Get().multiTouchEnabled);

  // Must be set before the level loads, since the density is taken when the input system awakes.
  Device::Get().dpi = 400;
  LoadFullLevel(R"({ "behaviours": { "EventSystem": {} } })");
  RunFrames();
  EXPECT_EQ(Heard().dpi, 400);
  EXPECT_EQ(Scene::FindAll<EventSystem>().size(), 1u);
}

TEST_F(InputTest, RaysLeadFromThePointerIntoTheWorld) {
  const Vector3 start{1, 2, 0};
  const Vector3 now{-1, -3, 0};
  // The first frame presses and so fixes the start; the second only moves. The start rays must go
  // on leading to the first point.
  PointerFrame(Camera::Main()->WorldToScreenPoint(start), true);
  PointerFrame(Camera::Main()->WorldToScreenPoint(now), true);
  const InputData input = Heard();
  // Each call is given one coordinate of the point and has to find the other two, so all three
  // must arrive at the same place.
  for (const Vector3& point : {input.InputRayAtX(-1), input.InputRayAtY(-3), input.InputRayAtZ(0)}) {
    EXPECT_THAT(point, Near(now, 1e-3f));
  }
  for (const Vector3& point : {input.InputStartRayAtX(1), input.InputStartRayAtY(2), input.InputStartRayAtZ(0)}) {
    EXPECT_THAT(point, Near(start, 1e-3f));
  }
  // The same line carried on to z = -20: from (-1, -3, 0) it crosses (0, 0, -10) and reaches (1,
  // 3, -20), so x and y change their signs.
  EXPECT_THAT(input.InputRayAtPlane(Plane(Axis::forward, Vector3(0, 0, -20))), Near({1, 3, -20}, 1e-3f));
}

TEST_F(InputTest, AClickGivesATagForOneFrameInEveryState) {
  // Clicks do not depend on the input system, which stands still while paused; the UI system runs
  // in both states.
  for (const int state : always) {
    Manager().ChangeState(state);
    PointerFrame(onButton, true);
    EXPECT_FALSE(Clicked("Button"));
    PointerFrame(onButton, false);
    EXPECT_TRUE(Clicked("Button"));
    RunFrames();
    EXPECT_FALSE(Clicked("Button"));
  }
}

TEST_F(InputTest, AnyOfAnEntitysButtonsClicksItAndClicksInARowAreNotLost) {
  LoadLevel(
      R"({ "name": "Pair", "rect": {}, "behaviours": { "Canvas": {}, "ButtonSerialized": { "buttons": ["./A", "./B"] } },
    "children": [{ "name": "A", "rect": {}, "behaviours": { "Button": {} } },
                 { "name": "B", "rect": {}, "behaviours": { "Button": {} } }] })");
  for (const char* name : {"A", "B"}) {
    Named(name).Get<Button>()->Click();
    // Two clicks before a frame still give one tag. In the second pass they come while the tag
    // from A is still on, so the next frame has to renew the tag and not merely take it off.
    Named(name).Get<Button>()->Click();
    RunFrames();
    EXPECT_TRUE(Clicked("Pair"));
  }
  RunFrames();
  EXPECT_FALSE(Clicked("Pair"));
}

TEST_F(InputTest, ATextUsesTheFirstLabelThatIsThere) {
  LoadLevel(R"({ "name": "Sign", "rect": {},
    "behaviours": { "Canvas": {}, "TextSerialized": { "text": "./A", "stylText": "./B", "stylUIText": "./C" } },
    "children": [{ "name": "A", "rect": {}, "behaviours": { "Label": { "text": "A" } } },
                 { "name": "B", "behaviours": { "WorldLabel": { "text": "B" } } },
                 { "name": "C", "rect": {}, "behaviours": { "Label": { "text": "C" } } }] })");
  // Copied once, before any label is destroyed. The copy must therefore look for the first living
  // label at each call.
  const TextComp text = CompOf<TextComp>("Sign");
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_EQ(text.Text(), name);
    // Changes the first label only: the next pass still expects the following one to show its own
    // letter.
    text.SetText("new");
    EXPECT_EQ(Named(name).Get<TextLabel>()->Text(), "new");
    Scene::DestroyNow(Named(name));
  }
  text.SetText("lost");
  EXPECT_EQ(text.Text(), std::nullopt);
}

class JoystickTest : public LevelFixture<> {
 protected:
  static constexpr Vector2 center{270, 480};

  /// Its base, of radius 50, rests at the centre of the screen.
  static std::string Stick(const std::string& type, const std::string& name = "Stick") {
    // The stick's own object serves as the outer container. The text ends in a comma, so that
    // another object can follow it in the list of children.
    return R"({ "name": ")" + name + R"(", "rect": {}, "behaviours": { "Canvas": {}, "JoystickSerialized": {
        "knobContainerContainer": ".", "knobContainer": "./Base", "knob": "./Base/Knob", "joystickType": ")" +
           type + R"(" } }, "children": [{ "name": "Base", "rect": { "sizeDelta": [100, 100] },
                                           "children": [{ "name": "Knob", "rect": {} }] }] },)";
  }

  static constexpr const char* player = R"({ "name": "Player", "behaviours": { "JoystickListenerSerialized": {} } })";

  // Throws if the listener has no entry, which is the case when there are several sticks and it
  // names none.
  static JoystickInputData Heard() { return CompOf<JoystickListenerComp>("Player").inputs.at(0); }
};

TEST_F(JoystickTest, AStaticStickStartsOnlyOnItsBaseAndReportsAngleAndDirection) {
  LoadLevel(Stick("Static") + player);
  PointerFrame(offButton, true);
  EXPECT_FALSE(Heard().inputStarted);
  // The finger has to be lifted first, because a stick starts on a new press and not when a held
  // finger slides onto it.
  PointerFrame(center, false);
  PointerFrame(center, true);
  EXPECT_TRUE(Heard().inputStartedThisFrame);
  // A pull of zero length has no direction; normalizing it must give zero.
  EXPECT_EQ(Heard().MovementDirNormalized(Axis::forward), Vector3());

  // Angles run clockwise from straight up, with straight down as -180. The pull is divided by the
  // base's radius of 50 and capped at length 1: 200 pixels to the right give 1, and 25 pixels up
  // give 0.5.
  const struct {
    Vector2 pull;
    float angle;
    Vector2 direction;
  } cases[] = {
      {{200, 0}, 90, {1, 0}}, {{0, -200}, -180, {0, -1}}, {{0, 25}, 0, {0, 0.5f}}, {{-25, 0}, -90, {-0.5f, 0}}};
  for (const auto& [pull, angle, direction] : cases) {
    PointerFrame(center + pull, true);
    EXPECT_NEAR(Heard().inputAngle, angle, 0.1f);
    EXPECT_THAT(Heard().inputDirection, Near(direction));
    EXPECT_THAT(Heard().MovementDir(Axis::forward), Near({direction.x, 0, direction.y}, 1e-3f));
    EXPECT_THAT(CompOf<JoystickComp>("Stick").knob->AnchoredPosition(), Near(direction * 50.0f, 1e-3f));
  }
  // The last pull was 25 pixels to the left, a direction of -0.5, which normalizing stretches to
  // -1.
  EXPECT_THAT(Heard().MovementDirNormalized(Axis::forward), Near({-1, 0, 0}, 1e-3f));

  PointerFrame(center, false);
  EXPECT_TRUE(Heard().inputEndedThisFrame && Heard().inputEndedByFingerUp);
  EXPECT_EQ(Heard().inputDirection, Vector2());
  RunFrames();
  EXPECT_FALSE(Heard().inputEndedThisFrame || Heard().inputStarted);
}

TEST_F(JoystickTest, ADynamicBaseAppearsUnderThePressAndAFloatingOneFollows) {
  // The press puts the base at x = 100 and the pull goes to x = 300. The dynamic base stays at
  // 100, while the floating one is drawn along until the finger is one radius away, at 300 - 50 =
  // 250.
  for (const auto& [type, finalX] : {std::pair("Dynamic", 100), std::pair("DynamicAndFloating", 250)}) {
    LoadLevel(Stick(type) + player);
    const Ref<RectTransform> base = CompOf<JoystickComp>("Stick").knobContainer;
    EXPECT_FALSE(base->GetObject().Active());
    PointerFrame({100, 200}, true);
    EXPECT_TRUE(base->GetObject().Active());
    PointerFrame({300, 200}, true);
    EXPECT_THAT(base->Position(), Near({finalX, 200, 0}, 1e-2f)) << type;
    EXPECT_THAT(Heard().inputDirection, Near(Vector2(1, 0)));
    PointerFrame({300, 200}, false);
    EXPECT_FALSE(base->GetObject().Active());
  }
}

TEST_F(JoystickTest, AmongSeveralSticksAListenerHearsOnlyThoseItNames) {
  LoadLevel(
      Stick("Static", "One") + Stick("Dynamic", "Two") + player +
      R"(, { "name": "Fussy", "behaviours": { "JoystickListenerSerialized": { "joysticks": ["Two", "One"] } } })");
  // This point is off the static base of One but starts Two, whose base appears wherever the press
  // lands. Fussy's entries follow the order in which it names the sticks, so Two is at 0.
  PointerFrame(offButton, true);
  EXPECT_THAT(CompOf<JoystickListenerComp>("Player").inputs, IsEmpty());
  EXPECT_TRUE(CompOf<JoystickListenerComp>("Fussy").inputs.at(0).inputStarted);
  EXPECT_FALSE(CompOf<JoystickListenerComp>("Fussy").inputs.at(1).inputStarted);

  const auto authored = Named("Player").Get<JoystickListenerSerialized>();
  // Each call replaces the list with a single stick, the next one, and wraps round after the last.
  for (const char* next : {"Two", "One", "Two"}) {
    authored->AutoFill();
    EXPECT_THAT(authored->joysticks, ElementsAre(Named(next).Get<JoystickSerialized>()));
  }
}

TEST(SwipeTest, ReportsSwipesByModeThresholdAndTimeLimit) {
  struct Touch {
    char kind;  // 'v' a press, 'u' a press on the interface, '-' held, '^' the release.
    Vector2 inches;
  };
  // The threshold is 0.5 inch. In the first case -0.6 is a swipe, -0.7 is only 0.1 further, and
  // -1.2 is 0.6 beyond the last swipe and so counts again. With oncePerPress the move to 2 is
  // silent until a new press. The move to (1, 1) is a tie, which goes to the vertical. With a
  // limit of 2 the third touch of a press is too late, the second is in time.
  const struct {
    bool oncePerPress;
    float timeLimit;  // A touch takes one second.
    std::vector<Touch> touches;
    // One character for each touch: a dot for no swipe, or else the first letter of its direction.
    std::string swipes;
  } cases[] = {
      {false, 0, {{'v', {}}, {'-', {-0.4f, 0}}, {'-', {-0.6f, 0}}, {'-', {-0.7f, 0}}, {'-', {-1.2f, 0}}}, "..L.L"},
      {true, 0, {{'v', {}}, {'-', {0.6f, 0}}, {'-', {2, 0}}, {'v', {}}, {'-', {0, -1}}}, ".R..D"},
      {false, 0, {{'v', {}}, {'^', {1, 1}}, {'-', {3, 0}}}, ".U."},
      {false, 0, {{'u', {}}, {'-', {1, 0}}}, ".."},
      {false, 2, {{'v', {}}, {'-', {}}, {'^', {1, 0}}, {'v', {}}, {'-', {1, 0}}}, "....R"},
      {true, 2, {{'v', {}}, {'-', {}}, {'^', {1, 0}}, {'v', {}}, {'-', {1, 0}}}, "....R"},
  };
  for (const auto& [oncePerPress, timeLimit, touches, swipes] : cases) {
    SwipeDetector detector = SwipeDetector::New(oncePerPress, 0.5f, timeLimit);
    std::string seen;
    for (const auto& [kind, inches] : touches) {
      // Inches times 100 pixels at a density of 100 give the same inches back to the detector.
      const InputData input{.isFingerDownThisFrame = kind == 'v' || kind == 'u',
                            .isFingerUpThisFrame = kind == '^',
                            .isOnUI = kind == 'u',
                            .inputScreenPos = {inches * 100.0f, 0},
                            .dpi = 100};
      // The direction's number picks the letter, so the string has to follow the order of the
      // enum: none, left, right, up, down.
      seen += ".LRUD"[static_cast<int>(detector.DetectSwipe(input, 1).direction)];
    }
    EXPECT_EQ(seen, swipes);
  }
  EXPECT_EQ(SwipeResult{SwipeResult::Direction::Down}.DirXZ(), Vector3(0, 0, -1));
  EXPECT_EQ(SwipeResult{SwipeResult::Direction::Left}.DirXY(), Vector3(-1, 0, 0));
}

}  // namespace
}  // namespace test
