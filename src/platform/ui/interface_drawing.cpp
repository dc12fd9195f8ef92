/*
 * Paints the canvases and then the overlay's labels into one painter, in pixels counted from the
 * bottom left, and draws everything with a single blended pass. The overlay comes second, and so
 * lies on top.
 */
#include "platform/ui/interface_drawing.h"

#include "platform/input/device.h"
#include "platform/render/gl/pass.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/gl_painter.h"
#include "platform/ui/overlay.h"

namespace platform {
namespace {

void PaintOverlay(Painter& painter, float screenHeight) {
  // The overlay counts downwards, while text is laid out and the screen is counted upwards.
  const Matrix4 toScreen = Trs({0, screenHeight, 0}, {}, {1, -1, 1});
  const Matrix4 fromLayout = Trs({}, {}, {1, -1, 1});
  for (const auto& [text, rect, matrix, style] : Overlay::Run()) {
    painter.SetSpace(toScreen * matrix * fromLayout);
    // Layout counts upwards, so a rectangle from 10 to 30 down becomes -30 to -10 here, and
    // `fromLayout` turns it back.
    painter.Text(TextLayout::Of(text, {}, style, {{rect.min.x, -rect.Max().y}, rect.size}), style);
  }
}

}  // namespace

void DrawInterface() {
  const Vector2 screen = Device::Get().ScreenSize();
  GlPainter& output = GlPainter::Get();
  Painter& painter = output.Begin();
  CanvasStack::Get().Paint(painter);
  PaintOverlay(painter, screen.y);

  gl::Pass{.blend = true}.Begin();
  // Takes pixels to clip space: on a screen 200 wide, x = 0 goes to -1 and x = 200 to 1.
  output.Draw(Trs({-1, -1, 0}, {}, {2.0f / screen, 0}));
}

}  // namespace platform
