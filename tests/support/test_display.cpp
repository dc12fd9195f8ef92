/*
 * Draws and reads back pictures, and compares their pixels with colours in steps of 1/255. Making
 * a TestDisplay also switches off the leak check for the rest of the process.
 */
#include "support/test_display.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "platform/render/camera.h"

using namespace platform;

namespace {

bool driverWasLoaded = false;

MATCHER_P2(IsWithinLevels, tolerance, expected, "") {
  // The extra half step allows for rounding: with a tolerance of 2, a channel may be off by
  // anything below 2.5.
  const Color off = (arg - expected) * 255;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < tolerance + 0.5f;
}

}  // namespace

// LeakSanitizer asks this as the process ends.
extern "C" int __lsan_is_turned_off() { return driverWasLoaded; }

void platform::PrintTo(const Color& color, std::ostream* out) {
  *out << '#';
  for (const float channel : {color.r, color.g, color.b, color.a})
    *out << fmt::format("{:02X}", std::lround(channel * 255));
}

namespace test {

ExpectsDriverLeaks::ExpectsDriverLeaks() { driverWasLoaded = true; }

PixelTexture TestDisplay::Shoot(std::string_view suffix) {
  Draw();
  PixelTexture picture = ReadPixels();
  if (const char* folder = std::getenv("CABLE_PUZZLE_SHOTS")) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain '/', which would otherwise be read as a folder.
    std::replace(name.begin(), name.end(), '/', '_');
    picture.SavePng(std::filesystem::path(folder) / name.append(suffix).append(".png"));
  }
  return picture;
}

Color PixelAt(const PixelTexture& picture, const Vector3& point) {
  // A point at (10.7, 3.2) lies in pixel (10, 3), so it is rounded down.
  const Vector3 pixel = glm::floor(Camera::Main()->WorldToScreenPoint(point));
  return picture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

Color Rgb(std::string_view text) {
  const auto channel = [&](std::size_t start) {
    // "#FF8000" gives 255/255, 128/255 and 0.
    return static_cast<float>(std::stoi(std::string(text.substr(start, 2)), nullptr, 16)) / 255;
  };
  return {channel(1), channel(3), channel(5), 1};
}

testing::Matcher<Color> IsColor(const Color& expected, int tolerance) { return IsWithinLevels(tolerance, expected); }

}  // namespace test
