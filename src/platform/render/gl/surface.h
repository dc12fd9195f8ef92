#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl/handle.h"

namespace platform::gl {

/// Pixels to draw into and then read or sample. They are made on first use, as zeros.
class Surface {
 public:
  enum class Channels { Red, Rgb, Rgba };

  struct Format {
    Channels channels = Channels::Rgba;
    bool multisampled = false;
    bool depthAndStencil = false;
  };

  explicit Surface(const Format& format) : format(format) {}

  const glm::ivec2& Size() const { return size; }
  /// A new size loses the pixels.
  void Resize(const glm::ivec2& value);

  /// Also sets the viewport.
  void BindForDrawing();

  void BindForReading();
  /// Filtered bilinearly and clamped, unless its user says otherwise.
  unsigned TextureName();

 private:
  void Allocate();
  void Resolve();

  Format format;
  glm::ivec2 size{1};
  bool unresolved = false;

  Handle texture{Kind::Texture};
  Handle textureFramebuffer{Kind::Framebuffer};
  Handle samples{Kind::Renderbuffer};
  Handle samplesFramebuffer{Kind::Framebuffer};
  Handle depthAndStencil{Kind::Renderbuffer};
};

/// What the display shows; see Context::Get.
struct Picture final : Surface {
  Picture() : Surface({.channels = Channels::Rgb, .multisampled = true, .depthAndStencil = true}) {}
};

}  // namespace platform::gl
