#pragma once

#include "platform/render/gl/surface.h"

namespace platform {

/// Replaces the picture with what the main camera sees, or with black when there is none, and leaves it bound.
/// Returns the number of triangles.
int DrawWorld(gl::Surface& picture);

}  // namespace platform
