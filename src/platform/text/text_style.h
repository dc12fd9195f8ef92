#pragma once

#include "platform/math/color.h"

namespace platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set in its box. A side of the box that is 0 long sets no limit, and no text is ever cut off.
struct TextStyle {
  float fontSize = 16;  ///< In the box's units.
  Color color = Colors::black;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool wrap = false;         ///< Breaks lines that are too long, at blanks and between ideographs.
  bool shrinkToFit = false;  ///< Lowers the size until the text fits.
  float outlineWidth = 0;    ///< As a share of the font size; 0.12 at most.
  Color outlineColor = Colors::white;
};

}  // namespace platform
