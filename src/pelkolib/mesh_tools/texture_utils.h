#pragma once

#include <memory>

#include "platform/render/render_target.h"

/// Each of these makes a new texture through the renderer, so it needs a Display. It leaves no render target active,
/// whichever was before.
namespace PelkoLib::Utils::TextureUtils {

/// The result is clamped at its edges. Both throw without a target.
std::shared_ptr<platform::PixelTexture> ReadTexture(const std::shared_ptr<platform::RenderTarget>& renderTexture);
std::shared_ptr<platform::PixelTexture> ReadTextureAndApply(
    const std::shared_ptr<platform::RenderTarget>& renderTexture);

/// The source is sampled through its own filter; `filter` is the result's. A failure to read the pixels back is only
/// logged.
std::shared_ptr<platform::PixelTexture> Resize(const platform::PixelTexture& texture2D, int targetX, int targetY,
                                               platform::FilterMode filter);

std::shared_ptr<platform::PixelTexture> CopyTexture(const platform::Texture& texture);

}  // namespace PelkoLib::Utils::TextureUtils
