#pragma once

#include "platform/render/gl/context.h"
#include "platform/render/gl/program.h"
#include "platform/ui/painter.h"

namespace platform {

/// A painter together with what it takes to get its triangles drawn.
class GlPainter {
 public:
  static GlPainter& Get() { return gl::Context::Get<GlPainter>(); }

  GlPainter();

  Painter& Begin();
  /// Draws what was painted since `Begin`, with the blending and depth state that it finds. Returns the triangles
  /// drawn.
  int Draw(const Matrix4& toClip);

 private:
  void UseShapes(const Matrix4& toClip);

  Painter painter;
  gl::Program shapes;
  gl::Program pictures;
  gl::Handle vertexArray{gl::Kind::VertexArray};
  gl::Handle vertexBuffer{gl::Kind::Buffer};
  gl::Handle sheet{gl::Kind::Texture};
  int sheetVersion = 0;
};

}  // namespace platform
