#include "pelkolib/mesh_tools/texture_utils.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace PelkoLib::Utils::TextureUtils {

using namespace platform;

namespace {

class ActiveTarget {
 public:
  explicit ActiveTarget(std::shared_ptr<RenderTarget> target) { RenderTarget::SetActive(std::move(target)); }
  ActiveTarget(const ActiveTarget&) = delete;
  ActiveTarget& operator=(const ActiveTarget&) = delete;
  ~ActiveTarget() { RenderTarget::SetActive(nullptr); }
};

struct TemporaryTarget {
  TemporaryTarget(int width, int height) : target(RenderTarget::GetTemporary(width, height)) {}
  TemporaryTarget(const TemporaryTarget&) = delete;
  TemporaryTarget& operator=(const TemporaryTarget&) = delete;
  ~TemporaryTarget() { RenderTarget::ReleaseTemporary(target); }

  const std::shared_ptr<RenderTarget> target;
};

}  // namespace

std::shared_ptr<PixelTexture> ReadTexture(const std::shared_ptr<RenderTarget>& renderTexture) {
  if (!renderTexture) throw std::invalid_argument("ReadTexture: there is no render target");
  const ActiveTarget active(renderTexture);
  auto texture = std::make_shared<PixelTexture>(renderTexture->Width(), renderTexture->Height());
  texture->wrap = WrapMode::Clamp;
  texture->ReadPixels();
  return texture;
}

std::shared_ptr<PixelTexture> ReadTextureAndApply(const std::shared_ptr<RenderTarget>& renderTexture) {
  std::shared_ptr<PixelTexture> texture = ReadTexture(renderTexture);
  texture->Apply();
  return texture;
}

std::shared_ptr<PixelTexture> Resize(const PixelTexture& texture2D, int targetX, int targetY, FilterMode filter) {
  auto resized = std::make_shared<PixelTexture>(targetX, targetY);
  const TemporaryTarget temporary(targetX, targetY);
  const ActiveTarget active(temporary.target);
  temporary.target->Blit(texture2D);
  resized->filter = filter;
  try {
    resized->ReadPixels();
    resized->Apply();
  } catch (const std::exception&) {
    Log::Error("Read/Write is not enabled on texture {}", texture2D.name);
  }
  return resized;
}

std::shared_ptr<PixelTexture> CopyTexture(const Texture& texture) {
  const TemporaryTarget temporary(texture.Width(), texture.Height());
  temporary.target->Blit(texture);
  return ReadTextureAndApply(temporary.target);
}

}  // namespace PelkoLib::Utils::TextureUtils
