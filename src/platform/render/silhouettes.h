#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/pass.h"
#include "platform/render/gl/surface.h"

namespace platform {

/// Shadows and outlines, which both start from the shapes of some meshes, drawn small and blurred: a shadow is that
/// blur itself, and a rim is one of its contours. It lives in gl::Context::Get.
class Silhouettes {
 public:
  Silhouettes();

  /// A GL texture over the screen whose red says how deep the shadow on `board` is there; 0 when there is none.
  /// It is good until the next call of either function.
  unsigned CastShadows(std::span<const DrawItem> casters, const DrawItem& board, const View& view,
                       const glm::ivec2& screenSize);

  /// Leaves `picture` bound.
  void DrawOutline(const DrawList::Outlined& outlined, const View& view, gl::Surface& picture);

 private:
  void DrawFlat(std::span<const DrawItem> items, const Matrix4& worldToClip);
  unsigned DrawBlurred(std::span<const DrawItem> items, const Matrix4& worldToClip, const glm::ivec2& screenSize);

  gl::Program flat;
  gl::Filter blur;
  gl::Filter rim;
  gl::Surface sharp{{.channels = gl::Surface::Channels::Red, .multisampled = true}};
  gl::Surface halfBlurred{{.channels = gl::Surface::Channels::Red}};
  gl::Surface blurred{{.channels = gl::Surface::Channels::Red}};
  std::vector<DrawItem> castersInView;
};

}  // namespace platform
