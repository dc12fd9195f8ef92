#pragma once

#include "platform/render/draw_list.h"

namespace platform {

/// Draws an item with its material's shader, in the pass that has begun, and returns the number of triangles.
/// `shadows` is a GL texture that covers the viewport, for a board; 0 for none.
int DrawShaded(const DrawItem& item, const View& view, unsigned shadows = 0);

}  // namespace platform
