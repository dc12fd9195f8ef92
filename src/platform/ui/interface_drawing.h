#pragma once

namespace platform {

/// Draws the canvases and then the overlay over the bound framebuffer, whose viewport must be Device's screen.
/// Expects straight-alpha blending on, the depth test and face culling off, and texture unit 0 active.
void DrawInterface();

}  // namespace platform
