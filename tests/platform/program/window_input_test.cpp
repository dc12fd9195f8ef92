#include "platform/program/window_input.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "support/engine_fixture.h"
#include "support/test_display.h"

namespace platform {
namespace {

/// Events are made up and pushed into the queue of a window that nobody sees.
class WindowInputTest : public test::EngineFixture {
 protected:
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }

  static void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
  }

  /// One poll may not be enough: a poll that stopped at a press leaves the point where it would have stopped for the
  /// next, which ends there.
  void PollAll() {
    for (int polls = 0; polls < 4 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
         ++polls)
      window.Poll();
  }

  test::TestDisplay display;
  WindowInput window{display};
};

TEST_F(WindowInputTest, AHeldPointerOutsideTheWindowCountsAtTheNearestPointOfItsEdge) {
  ASSERT_EQ(display.SizeInPixels(), (Display::Size{540, 960}));
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  PollAll();
  EXPECT_TRUE(Input::Get().PointerHeld());
  EXPECT_EQ(Input::Get().PointerPosition(), Vector2(100, 760));

  // From the top left in points, to the bottom left in pixels.
  const std::pair<Vector2, Vector2> cases[] = {
      {{-30, 480}, {0, 480}},  {{541, 480}, {540, 480}}, {{270, -1}, {270, 960}},
      {{270, 5000}, {270, 0}}, {{-8, -9}, {0, 960}},     {{9999, 9999}, {540, 0}},
      {{540, 960}, {540, 0}},  {{0, 0}, {0, 960}},       {{539, 1}, {539, 959}},
  };
  for (const auto& [point, expected] : cases) {
    PushMouse(SDL_MOUSEMOTION, static_cast<int>(point.x), static_cast<int>(point.y));
    PollAll();
    EXPECT_EQ(Input::Get().PointerPosition(), expected) << point.x << ", " << point.y;
  }

  PushMouse(SDL_MOUSEBUTTONUP, -500, 300);
  PollAll();
  EXPECT_TRUE(Input::Get().PointerReleased());
  EXPECT_EQ(Input::Get().PointerPosition(), Vector2(0, 660));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 1.5f;
  finger.tfinger.y = -0.25f;
  SDL_PushEvent(&finger);
  PollAll();
  EXPECT_EQ(Input::Get().PointerPosition(), Vector2(540, 960));
}

TEST_F(WindowInputTest, AWindowPutAwayLetsThePointerGoAndSleepsUntilItIsClosed) {
  for (const SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    PollAll();
    ASSERT_TRUE(Input::Get().PointerHeld());
    PushWindowEvent(away);
    PollAll();
    EXPECT_FALSE(Input::Get().PointerHeld()) << away;
  }

  // This window is never shown, so only its closing ends the sleep.
  ASSERT_FALSE(display.Shown());
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.SleepWhileHidden());
}

}  // namespace
}  // namespace platform
