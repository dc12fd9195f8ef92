/*
 * Checks what the interface draws by comparing single pixels of a rendered picture with the
 * colours expected there. Show loads a scene, Redraw runs a frame and takes a new picture, and At
 * reads that picture by offsets from the middle of the screen. A change made after Show is seen
 * only once Redraw has run again.
 */
#include "platform/input/input.h"
#include "platform/ui/overlay.h"
#include "platform/ui/raw_image.h"
#include "support/engine_fixture.h"
#include "support/test_display.h"

namespace platform {
namespace {

using test::IsColor;

class InterfaceDrawingTest : public test::EngineFixture {
 protected:
  /// A black world of 100 pixels to the unit, with these objects in it and these on a canvas.
  void Show(const std::string& world, const std::string& canvas) {
    // `world` stands before the camera in the same JSON array, so it has to end in a comma unless
    // it is empty; `canvas` fills an array of its own and must not.
    ASSERT_TRUE(LoadScene(R"({ "children": [)" + world + R"(
      { "tag": "MainCamera", "position": [0, 0, -10],
        "behaviours": { "Camera": { "orthographic": true, "orthographicSize": 4.8, "backgroundColor": "#000000" } } },
      { "rect": {}, "behaviours": { "Canvas": {} }, "children": [)" +
                          canvas + "] } ] }"));
    Redraw();
  }

  void Redraw() {
    RunFrames();
    picture = std::make_unique<PixelTexture>(display.Shoot());
  }

  /// From the middle of the screen.
  Color At(int x, int y) const { return picture->GetPixel(270 + x, 480 + y); }

  test::TestDisplay display;
  std::unique_ptr<PixelTexture> picture;
};

TEST_F(InterfaceDrawingTest, ABarIsRoundedFilledFromTheLeftAndShrinksWhenPressed) {
  Show("", R"({ "rect": { "sizeDelta": [400, 100] }, "behaviours": { "Button": {},
    "Image": { "color": "#FF0000", "cornerRadius": 50 },
    "Image#2": { "color": "#00FF00", "cornerRadius": 50, "fillAmount": 0.5 } } })");
  EXPECT_THAT(At(-195, 0), IsColor(Colors::green));
  EXPECT_THAT(At(-5, 0), IsColor(Colors::green));
  // The fill spans -200 to 0 and is rounded too: its right end is an arc of radius 50 about (-50,
  // 0), and this point is 64 away from there.
  EXPECT_THAT(At(-5, 45), IsColor(Colors::red));
  EXPECT_THAT(At(5, 0), IsColor(Colors::red));
  EXPECT_THAT(At(195, 45), IsColor(Colors::black));
  // About 49.5 from the corner's centre at (150, 0), so the rim of radius 50 covers the pixel only
  // in part.
  EXPECT_NEAR(At(185, 35).r, 0.3f, 0.1f) << "the edge is smooth";

  Input::Get().MovePointer({270, 480});
  Input::Get().SetPointerHeld(true);
  Redraw();
  EXPECT_THAT(At(-195, 0), IsColor(Colors::black));
  EXPECT_NEAR(At(5, 0).r, 0.9f, 0.01f);
}

struct LetterOverlay final : Behaviour {
  void OnOverlay() override {
    Overlay::SetMatrix(Trs({}, {}, {2, 2, 1}));
    // The matrix doubles everything: the rectangle's centre (135, 240) lands on (270, 480), and
    // size 100 becomes the 200 pixels of the other two letters.
    Overlay::Label({{85, 190}, {100, 100}}, "L", {100, Colors::white, TextAlignment::Center});
  }
};

TEST_F(InterfaceDrawingTest, TextStandsTheRightWayRoundOnACanvasInTheWorldAndOnTheOverlay) {
  // The stem, the foot and the empty corner of the L: a letter mirrored either way fails at least
  // one of them.
  const auto expectLetter = [this](const char* where) {
    EXPECT_THAT(At(-30, 50), IsColor(Colors::white)) << where;
    EXPECT_THAT(At(30, -66), IsColor(Colors::white)) << where;
    EXPECT_THAT(At(30, 50), IsColor(Colors::black)) << where;
  };
  Show("", R"({ "rect": {}, "behaviours": { "Label": { "text": "L", "fontSize": 200, "color": "#FFFFFF" } } })");
  expectLetter("canvas");
  Show(R"({ "behaviours": { "WorldLabel": { "text": "L", "fontSize": 2, "color": "#FFFFFF",
    "outlineWidth": 0.05, "outlineColor": "#0000FF" } } },)",
       "");
  expectLetter("world");
  EXPECT_THAT(At(30, -80), IsColor(Colors::blue));

  Show("", "");
  Scene::Create().Add<LetterOverlay>();
  Redraw();
  expectLetter("overlay");
}

TEST_F(InterfaceDrawingTest, ARawImageStandsUprightBetweenItsNeighbours) {
  Show("", R"({ "name": "Raw", "rect": { "sizeDelta": [100, 100] }, "behaviours": { "Image": {}, "RawImage": {} },
    "children": [{ "rect": { "sizeDelta": [10, 10] }, "behaviours": { "Image": { "color": "#0000FF" } } }] })");
  const auto texture = std::make_shared<PixelTexture>(2, 2);
  texture->filter = FilterMode::Point;
  texture->SetPixel(0, 1, Colors::red);
  Scene::Find("Raw")->Get<RawImage>()->texture = texture;
  Redraw();
  EXPECT_THAT(At(-25, 25), IsColor(Colors::red));
  EXPECT_THAT(At(-25, -25), IsColor(Colors::white));
  // Inside both the red quarter and the child's 10 by 10 square, so blue shows that the child is
  // drawn over the raw image.
  EXPECT_THAT(At(-2, 2), IsColor(Colors::blue));
}

}  // namespace
}  // namespace platform
