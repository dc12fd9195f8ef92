#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/gl/handle.h"
#include "platform/types/creatable.h"

namespace platform {

namespace gl {
class Surface;
}

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

/// A picture that can be drawn, in 32-bit colour without mip levels. Pixels count from the bottom left.
class Texture : public Asset {
 public:
  int Width() const { return width; }
  int Height() const { return height; }

  /// Binds it to the active GL texture unit.
  void Bind() const;

  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Repeat;

 protected:
  /// Throws unless both are positive.
  Texture(int width, int height);

 private:
  /// Of a GL texture that is up to date.
  virtual unsigned GlName() const = 0;

  int width;
  int height;
};

/// A texture whose pixels are kept in memory. It starts transparent black.
class PixelTexture final : public Texture {
 public:
  PixelTexture(int width, int height);

  // Both throw outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  /// Fills it from the bottom left of the active render target, or of the display's picture when none is active.
  /// Throws when that is too small.
  void ReadPixels();
  void ReadPixels(gl::Surface& source);

  /// Once it has been drawn, changed pixels show only after this.
  void Apply() { uploaded = false; }

  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  unsigned GlName() const override;
  std::size_t IndexOf(int x, int y) const;

  std::vector<std::array<std::uint8_t, 4>> pixels;
  mutable gl::Handle texture{gl::Kind::Texture};
  mutable bool uploaded = false;
};

}  // namespace platform
