#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace platform {

/// A texture that is drawn into. Its pixels live in the GL context, so whatever draws into it or reads it throws
/// unless there is a Display. It has no depth buffer, and starts transparent black.
class RenderTarget final : public Texture {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget() override;

  /// A target from the engine's pool, with whatever its last user left in it.
  static std::shared_ptr<RenderTarget> GetTemporary(int width, int height);
  /// The pool drops a target that nobody has asked for in a few frames.
  static void ReleaseTemporary(std::shared_ptr<RenderTarget> target);

  /// Where immediate draws go and PixelTexture::ReadPixels reads. Empty stands for the display's picture.
  static const std::shared_ptr<RenderTarget>& Active();
  static void SetActive(std::shared_ptr<RenderTarget> target);
  static gl::Surface& ActiveSurface();

  /// Replaces its pixels with `source`, stretched to fit through the source's filter. Throws for itself.
  void Blit(const Texture& source);

 private:
  unsigned GlName() const override;

  std::unique_ptr<gl::Surface> surface;
};

}  // namespace platform
