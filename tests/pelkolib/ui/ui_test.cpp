/*
 * Plays popups frame by frame through opening, closing and removal, and checks how an overlay
 * scales to the screen. Popup fixes the time step in its constructor and sets it back to 0 in its
 * destructor, as the value is static and would outlive the test. Its tests call Open first, which
 * loads a scene and stores the reference the rest works on. The overlay test feeds screen sizes to
 * a callback that decides itself when it is finished.
 */
#include <fmt/core.h>

#include "pelkolib/core/dtime.h"
#include "pelkolib/register_types.h"
#include "pelkolib/ui/animated_canvas.h"
#include "pelkolib/ui/imgui_scaler.h"
#include "platform/input/device.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using Pelko::Ecs::DTime;
using PelkoLib::UI::AnimatedCanvas;
using PelkoLib::Utils::IMGUIScaler;
using test::Near;

class Popup : public test::EngineFixture {
 protected:
  Popup() {
    PelkoLib::RegisterTypes();
    DTime::deltaTime = 0.1f;
  }
  ~Popup() override { DTime::deltaTime = 0; }

  // The text is spliced in after a comma, so settings must hold at least one "key": value pair.
  // The return type is void because ASSERT_TRUE leaves by a plain return.
  void Open(const std::string& settings) {
    ASSERT_TRUE(LoadScene(R"({ "rect": {}, "behaviours": { "Image": {}, "AnimatedCanvas": {
        "container": "Box", "closeButtons": ["Box"], "backgroundImageForFading": "/",
        "backgroundImageFadeColor": [0, 0, 0, 0.8], )" +
                          settings + R"( } },
      "children": [{ "name": "Box", "rect": { "anchoredPosition": [20, 40] }, "behaviours": { "Button": {} } }] })"));
    popup = Scene::FindFirst<AnimatedCanvas>();
  }

  float Shade() const { return popup->backgroundImageForFading->color.a; }

  Ref<AnimatedCanvas> popup;
};

TEST_F(Popup, GrowsAndAfterAClickShrinksAndGoes) {
  Open(R"("sortingOrder": 5)");
  EXPECT_EQ(popup->GetObject().Get<Canvas>()->SortingOrder(), 5);
  EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 1);
  RunFrames();
  // One frame is half of the opening: the shade is 0.4 of its 0.8, while the eased scale is 0.5
  // squared, 0.25.
  EXPECT_THAT(popup->container->LocalScale(), Near(Vector3(0.25f)));
  EXPECT_FLOAT_EQ(Shade(), 0.4f);
  RunFrames(2);
  EXPECT_EQ(popup->container->LocalScale(), Vector3(1));

  popup->closeButtons[0]->Click();
  EXPECT_FALSE(popup->closeButtons[0]->Enabled());
  // The click itself takes the first step back, before another frame runs: 1 - 0.25 = 0.75.
  EXPECT_THAT(popup->container->LocalScale(), Near(Vector3(0.75f)));
  popup->Remove([] { ADD_FAILURE() << "only the first removal counts"; });
  RunFrames();
  EXPECT_EQ(Shade(), 0);
  RunFrames();
  EXPECT_FALSE(popup);
  EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 0);
}

TEST_F(Popup, SlidesBetweenItsPlaceAndAnEdge) {
  const Vector2 place{20, 40};
  // An edge changes one coordinate and keeps the other. With linear easing the first frame is half
  // way, so from Left x is (-540 + 20) / 2 = -260 and y stays 40.
  const std::pair<const char*, Vector2> edges[]{
      {"Left", {-540, 40}}, {"Right", {540, 40}}, {"Bottom", {20, -960}}, {"Top", {20, 960}}};
  for (const auto& [side, edge] : edges) {
    Open(fmt::format(R"("animationType": "SlideFrom{}", "animationEaseEnum": "Linear")", side));
    RunFrames();
    EXPECT_THAT(popup->container->AnchoredPosition(), Near((edge + place) / 2.0f)) << side;
    RunFrames(2);

    // Stays empty if the callback does not run, and then differs from the edge. The callback reads
    // the container, so it has to come before the popup is destroyed.
    std::optional<Vector2> leftAt;
    popup->Remove([&] { leftAt = popup->container->AnchoredPosition(); });
    RunFrames(2);
    EXPECT_EQ(leftAt, edge) << side;
  }
}

TEST_F(Popup, WithNoDurationIsInItsPlaceAtOnce) {
  Open(R"("animationType": "SlideFromTop", "animationInDuration": 0)");
  RunFrames();
  EXPECT_EQ(popup->container->AnchoredPosition(), Vector2(20, 40));
}

TEST_F(Popup, ClosedWhileItOpensStillGoesAndCallsBackOnce) {
  Open(R"("animationInDuration": 5, "animationOutDuration": 0)");
  RunFrames();
  int calls = 0;
  // Only one of five seconds' worth of opening has begun, so the removal must cut it short; the
  // out duration of 0 then ends it within two frames.
  popup->Remove([&] { ++calls; });
  RunFrames(2);
  EXPECT_FALSE(popup);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 0);
}

using OverlayScaler = test::EngineFixture;

TEST_F(OverlayScaler, FitsTheReferenceIntoTheScreenUntilTheCallbackIsDone) {
  Vector2 area;
  bool done = false;
  // The callback keeps references to area and done, so both are declared before the scaler. Its
  // result tells the scaler whether to go.
  const Ref scaler = IMGUIScaler::Create("Stats", 450, 720, [&](int width, int height) {
    EXPECT_EQ(Vector2(width, height), Vector2(450, 720));
    area = Overlay::Area().size;
    Overlay::Label({}, "fps");
    return done;
  });
  EXPECT_EQ(scaler->GetObject().name, "OnGUIHelper - Stats");
  RunFrames();

  Device::Get().screenHeight = 1440;
  // The scale is the smaller of width / 450 and 1440 / 720, and the area is the screen divided by
  // it. For 1080 that is min(2.4, 2) = 2 and an area of 540 by 720: the spare width goes to the
  // callback.
  for (const auto& [width, scale, expected] :
       {std::tuple{900, 2.0f, Vector2(450, 720)}, {1080, 2, {540, 720}}, {450, 1, {450, 1440}}}) {
    Device::Get().screenWidth = width;
    const auto labels = Overlay::Run();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(MultiplyPoint(labels[0].matrix, Vector3(1)), Vector3(scale, scale, 1));
    EXPECT_EQ(scaler->Scale(), scale);
    EXPECT_EQ(area, expected);
  }

  done = true;
  Overlay::Run();
  RunFrames();
  EXPECT_FALSE(scaler);
}

}  // namespace
