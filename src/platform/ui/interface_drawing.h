#pragma once

namespace platform {

/// Draws the canvases and then the overlay over the bound framebuffer, whose viewport must be Device's screen.
void DrawInterface();

}  // namespace platform
