#pragma once

#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/math/vector.h"
#include "platform/render/display.h"

namespace platform {
void PrintTo(const Color& color, std::ostream* out);
}

namespace test {

/// The graphics driver leaks a little, from code that is unloaded before a suppression could name it. So a process
/// that has made one of these ends without a leak check; every other test, in its own process, keeps it.
struct ExpectsDriverLeaks {
  ExpectsDriverLeaks();
};

/// A display without a window, for tests that look at pixels.
class TestDisplay : ExpectsDriverLeaks, public platform::Display {
 public:
  TestDisplay() : Display({.visible = false}) {}

  /// Draws the current engine. When the variable CABLE_PUZZLE_SHOTS names a folder, the picture is also saved there
  /// under the test's name and the suffix.
  platform::PixelTexture Shoot(std::string_view suffix = {});
};

/// The pixel on which the main camera shows a point of the world.
platform::Color PixelAt(const platform::PixelTexture& picture, const platform::Vector3& point);

/// From "#RRGGBB".
platform::Color Rgb(std::string_view text);

/// Each channel may be off by `tolerance`, of 255.
testing::Matcher<platform::Color> IsColor(const platform::Color& expected, int tolerance = 2);
inline auto IsColor(std::string_view expected, int tolerance = 2) { return IsColor(Rgb(expected), tolerance); }

}  // namespace test
