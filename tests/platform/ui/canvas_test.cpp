/*
 * Loads one interface scene from JSON and plays pointer and keys on it to check layout, hit
 * testing, clicks, text entry and overlays. Point, Tap and Hit set the input state and then run a
 * frame, in which buttons and fields react. NameAt asks for the element under a point directly,
 * without a frame. The fixture counts clicks on Pause, so a test compares the total of all its
 * taps.
 */
#include "platform/ui/canvas.h"

#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/text/fonts.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/overlay.h"
#include "platform/ui/screen_points.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The root's position and scale are there to be overridden, since a canvas fits the screen
// wherever its parent is. Title covers the whole screen as the last child, so a label that blocked
// the pointer would hide everything in Hud.
constexpr std::string_view screen = R"({ "position": [3, 4, 5], "scale": [2, 2, 2], "children": [
  { "name": "Popup", "active": false, "rect": {}, "behaviours": { "Canvas": { "sortingOrder": 1 } }, "children": [
    { "name": "Dimmer", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] }, "behaviours": { "Image": {} } } ] },
  { "name": "Hud", "rect": {}, "behaviours": { "Canvas": {} }, "children": [
    { "name": "Pause", "rect": { "anchor": [0, 1], "anchoredPosition": [50, -50], "sizeDelta": [60, 60] },
      "behaviours": { "Button": {} }, "children": [
        { "name": "Icon", "rect": { "sizeDelta": [20, 20] }, "behaviours": { "Image": { "icon": "pause" } } } ] },
    { "name": "Field", "rect": { "sizeDelta": [300, 60] },
      "behaviours": { "Image": {}, "InputField": { "submitButton": "Hud/Pause" } } },
    { "name": "Title", "rect": { "sizeDelta": [540, 960] }, "behaviours": { "Label": { "text": "Level 7" } } } ] } ] })";

// On a screen of 540 by 960, Pause covers x 20 to 80 and y 880 to 940, and Icon x 40 to 60 and y
// 900 to 920. The first point is thus on Pause beside Icon, the second on both.
const Vector2 onPause{30, 910};
const Vector2 onIcon{50, 910};
const Vector2 onField{270, 480};
const Vector2 onNothing{270, 100};

class CanvasTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadScene(screen));
    // Popup starts inactive, so it is reached as the root's first child and not by its name.
    popup = Scene::Roots().front()->GetTransform().Child(0).GetObject();
    pause = The<Button>("Pause");
    pause->AddClickListener([this] { ++clicks; });
  }

  template <class T>
  static T& The(std::string_view name) {
    return *Scene::Find(name)->Get<T>();
  }

  static std::string NameAt(const Vector2& point) {
    const Ref<SceneObject> object = EventSystem::ObjectAt(point);
    return object ? object->name : "";
  }

  // All the states fall between two frames: {true, false} is a whole tap, and an empty list only
  // moves the pointer, with the button left as it was.
  void Point(const Vector2& position, std::initializer_list<bool> held) {
    Input::Get().MovePointer(position);
    for (const bool state : held) Input::Get().SetPointerHeld(state);
    RunFrames();
  }

  void Tap(const Vector2& position) { Point(position, {true, false}); }

  void Hit(Key key) {
    for (const bool held : {true, false}) Input::Get().SetKeyHeld(key, held);
    RunFrames();
  }

  Ref<SceneObject> popup;
  Ref<Button> pause;
  int clicks = 0;
};

TEST_F(CanvasTest, FitsEveryScreenFromTheMomentItIsEnabled) {
  EXPECT_LT(Distance(pause->GetTransform().Position(), {50, 910, 0}), 0.01f);

  // The scale is the smaller of width / 540 and height / 960. For 1280 by 720 that is 0.75 and not
  // 2.37, which puts Pause at (37.5, 682.5).
  const std::pair<Vector2, float> screens[] = {{{540, 1170}, 1}, {{768, 1024}, 1024 / 960.0f}, {{1280, 720}, 0.75f}};
  for (const auto& [size, scale] : screens) {
    Device::Get().screenWidth = static_cast<int>(size.x);
    Device::Get().screenHeight = static_cast<int>(size.y);
    const Vector2 pixel(50 * scale, size.y - 50 * scale);
    Tap(pixel);
    EXPECT_LT(Distance(pause->GetTransform().Position(), {pixel, 0}), 0.01f);
    EXPECT_LT(Distance(The<RectTransform>("Hud").LocalRect().size, size / scale), 0.01f);
  }
  EXPECT_EQ(clicks, 3);
}

TEST_F(CanvasTest, TheTopmostBlockingElementIsHit) {
  EXPECT_EQ(NameAt(onPause), "Pause");
  EXPECT_EQ(NameAt(onIcon), "Icon");
  EXPECT_EQ(NameAt(onNothing), "");

  popup->SetActive(true);
  EXPECT_EQ(NameAt(onIcon), "Dimmer");
  The<Canvas>("Hud").SetSortingOrder(2);
  EXPECT_EQ(NameAt(onIcon), "Icon");

  // A height of 0 leaves Pause and its Icon no area to hit, so the popup below them shows through.
  pause->GetTransform().SetLocalScale({1, 0, 1});
  EXPECT_EQ(NameAt(onIcon), "Dimmer");
  The<Image>("Dimmer").SetEnabled(false);
  EXPECT_EQ(NameAt(onIcon), "");
}

TEST_F(CanvasTest, ACanvasInsideAnotherKeepsItsRectangleAndSortsApart) {
  // Order 5 lifts Pause and its Icon above the popup's 1, while Field stays with Hud at 0. The
  // icon is still hit in its old place, so the new canvas has not stretched Pause over the screen.
  pause->GetObject().Add<Canvas>().SetSortingOrder(5);
  popup->SetActive(true);
  RunFrames();
  EXPECT_EQ(NameAt(onIcon), "Icon");
  EXPECT_EQ(NameAt(onField), "Dimmer");
}

TEST_F(CanvasTest, AClickIsAPressAndAReleaseOnTheButton) {
  Point(onPause, {true});
  EXPECT_TRUE(pause->Pressed());
  Point(onNothing, {});
  EXPECT_FALSE(pause->Pressed());
  Point(onNothing, {false});
  Point(onNothing, {true});
  Point(onPause, {false});
  EXPECT_EQ(clicks, 0);

  Point(onPause, {true});
  // The release on the child Icon completes the first click, and the press in the same frame
  // begins the second.
  Point(onIcon, {false, true});
  EXPECT_EQ(clicks, 1);
  Point(onIcon, {false});
  Tap(onPause);
  EXPECT_EQ(clicks, 3);

  pause->SetEnabled(false);
  Tap(onIcon);
  pause->SetEnabled(true);
  popup->SetActive(true);
  Tap(onIcon);
  EXPECT_EQ(clicks, 3);
}

TEST_F(CanvasTest, ListenersMayThrowAndMayEndTheScene) {
  pause->AddClickListener([] { throw std::runtime_error("broken"); });
  // This destroys the button while its listeners are being called. The last listener must still
  // run, which with the one from SetUp makes two clicks.
  pause->AddClickListener([this] { LoadScene("{}"); });
  pause->AddClickListener([this] { ++clicks; });
  Tap(onPause);
  EXPECT_FALSE(pause);
  EXPECT_EQ(clicks, 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Pause: broken"));
}

TEST_F(CanvasTest, AFieldTakesKeysOnlyWhileFocused) {
  const InputField& field = The<InputField>("Field");
  Input::Get().Type("lost");
  Tap(onField);
  Input::Get().Type("a\nş語");
  RunFrames();
  // Backspace takes the whole last character, three bytes long, and the line break was never
  // entered.
  Hit(Key::Backspace);
  EXPECT_EQ(field.Text(), "aş");

  Tap(onPause);
  Hit(Key::Return);
  EXPECT_EQ(clicks, 2);

  Tap(onNothing);
  Hit(Key::Backspace);
  EXPECT_FALSE(InputField::Focused());
  EXPECT_EQ(field.Text(), "aş");
}

TEST_F(CanvasTest, FramesWithoutDrawingAllocateNothingAndOpenNoFont) {
  EXPECT_FALSE(EventSystem::Current());
  Scene::Create().Add<EventSystem>();
  Label& title = The<Label>("Title");
  // These 47 characters make room in advance, so the 36 set while counting need no new memory.
  title.SetText("a text too long for a string's own small buffer");
  Point(onPause, {true});
  EXPECT_EQ(0u, test::CountAllocations([&] {
              title.SetText("a shorter text, but still a long one");
              Point(onIcon, {});
              EXPECT_TRUE(EventSystem::Current()->IsPointerOverElement());
            }));
  EXPECT_EQ(Fonts::Get().OpenCount(), 0);
}

TEST_F(CanvasTest, AFillAmountStaysInRange) {
  Image& image = The<Image>("Icon");
  // NAN needs care, as std::clamp would hand it back unchanged.
  for (const auto& [given, kept] : {std::pair(0.25f, 0.25f), {7, 1}, {-1, 0}, {INFINITY, 1}, {NAN, 0}}) {
    image.SetFillAmount(given);
    EXPECT_EQ(image.FillAmount(), kept);
  }
}

TEST_F(CanvasTest, ConvertsScreenPointsInBothRenderModes) {
  Camera& camera = Scene::Create().Add<Camera>();
  camera.GetObject().tag = "MainCamera";
  camera.GetTransform().SetPose({1, 2, -10}, Euler({20, 30, 0}));
  RectTransform& rect = The<RectTransform>("Pause");
  for (const Camera* through : std::initializer_list<const Camera*>{nullptr, &camera}) {
    The<Canvas>("Hud").renderMode = through ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    RunFrames();
    EXPECT_LT(Distance(ScreenPointToLocal(rect, {40, 930}, through).value(), {-10, 20}), 0.1f);
    EXPECT_TRUE(ContainsScreenPoint(rect, onPause, through));
    EXPECT_FALSE(ContainsScreenPoint(rect, onField, through));
    EXPECT_EQ(NameAt(onIcon), "Icon");
  }
  // Flattened to a line, the rectangle has no single local point for a place on the screen.
  rect.SetLocalScale({1, 0, 1});
  EXPECT_FALSE(ScreenPointToLocal(rect, onPause, &camera));
}

TEST_F(CanvasTest, AFileMayNotPutAnElementOnAPlainObject) {
  EXPECT_FALSE(LoadScene(R"({ "behaviours": { "Label": {} } })"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Label needs an object that is an interface rectangle")));
}

// Leaves its matrix scaled and one of its two areas open, so that anything carried over would show
// in the next callback.
struct UntidyOverlay final : Behaviour {
  void OnOverlay() override {
    Overlay::SetMatrix(Overlay::Matrix() * Trs({}, {}, {2, 2, 1}));
    Overlay::BeginArea({{10, 20}, {100, 100}});
    Overlay::BeginArea({{1, 2}, {50, 50}});
    Overlay::Label({{5, 5}, {}}, "inner");
    Overlay::EndArea();
    Overlay::Label({{5, 5}, {}}, "outer");
  }
};

TEST_F(CanvasTest, EveryOverlayCallbackStartsClean) {
  EXPECT_THROW(Overlay::EndArea(), std::logic_error);
  for (int i = 0; i < 2; ++i) Scene::Create().Add<UntidyOverlay>();
  RunFrames();
  Overlay::Run();
  // The first run's labels must not be among these. Labels 2 and 3 come from the second object: 10
  // + 1 + 5 = 16 inside both areas and 10 + 5 = 15 inside one. A matrix carried over would give a
  // scale of 4.
  const auto labels = Overlay::Run();
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[2].rect.min, Vector2(16, 27));
  EXPECT_EQ(labels[3].rect.min, Vector2(15, 25));
  EXPECT_EQ(labels[3].matrix[0][0], 2);
}

}  // namespace
}  // namespace platform
