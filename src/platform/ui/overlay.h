#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/text/text_style.h"

/// Immediate-mode text over everything else, for use in `OnOverlay`. Unlike the rest of the screen it counts from the
/// top left, with y down. Every `OnOverlay` begins with the identity matrix and no area.
namespace platform::Overlay {

/// Takes the overlay's units to pixels.
Matrix4 Matrix();
void SetMatrix(const Matrix4& matrix);

/// Until the matching `EndArea`, rectangles count from this one's corner. Areas nest, and cut nothing off.
void BeginArea(const Rect& area);
/// Throws when no area is open.
void EndArea();
/// The innermost open area, counted from the overlay's corner; the screen when none is open.
Rect Area();

void Label(const Rect& rect, std::string_view text, const TextStyle& style = {});

struct PlacedLabel {
  std::string text;
  Rect rect;  ///< Counted from the overlay's corner.
  Matrix4 matrix;
  TextStyle style;
};

/// Runs every `OnOverlay` and returns what they drew, which is good until the next call. Needs no window.
std::span<const PlacedLabel> Run();

}  // namespace platform::Overlay
