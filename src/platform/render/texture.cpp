/*
 * Keeps pixels in memory and copies them to a GL texture when one is needed. Bind asks GlName for
 * the texture, and PixelTexture uploads there only if Apply has been called since the last upload,
 * nothing was uploaded yet, or the GL texture is gone. Binding and ReadPixels need a current GL
 * context.
 */
#include "platform/render/texture.h"

#include <fstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <stb_image_write.h>

#include "platform/math/scalar.h"
#include "platform/render/gl/surface.h"
#include "platform/render/render_target.h"

namespace platform {
namespace {

constexpr int channels = 4;

// NaN fails the comparison and becomes 0 instead of reaching the cast. Adding 0.5 rounds to the
// nearest: 0.5 gives 128.
std::uint8_t ToByte(float value) { return value > 0 ? static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f) : 0; }

}  // namespace

Texture::Texture(int width, int height) : width(width), height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument(fmt::format("a texture of {}x{} pixels", width, height));
}

void Texture::Bind() const {
  glBindTexture(GL_TEXTURE_2D, GlName());
  // Set at every bind, so a change of filter or wrap needs no Apply. GL's initial minifying filter
  // expects mip levels, and without them the texture would be incomplete.
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, scaling, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  }
}

PixelTexture::PixelTexture(int width, int height)
    : Texture(width, height), pixels(static_cast<std::size_t>(width) * height) {}

Color PixelTexture::GetPixel(int x, int y) const {
  const auto& pixel = pixels[IndexOf(x, y)];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void PixelTexture::SetPixel(int x, int y, const Color& color) {
  pixels[IndexOf(x, y)] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void PixelTexture::ReadPixels() { ReadPixels(RenderTarget::ActiveSurface()); }

void PixelTexture::ReadPixels(gl::Surface& source) {
  // Checked first because GL leaves pixels outside the source undefined.
  if (source.Size().x < Width() || source.Size().y < Height()) {
    throw std::out_of_range(
        fmt::format("cannot read {}x{} pixels from {}x{}", Width(), Height(), source.Size().x, source.Size().y));
  }
  source.BindForReading();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void PixelTexture::SavePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  const auto write = [](void* out, void* data, int size) {
    static_cast<std::ofstream*>(out)->write(static_cast<const char*>(data), size);
  };
  // PNG rows start at the top, while these start at the bottom. The switch is global to stb and
  // stays on.
  stbi_flip_vertically_on_write(true);
  const bool encoded = stbi_write_png_to_func(write, &stream, Width(), Height(), channels, pixels.data(), 0);
  // Closing flushes what is still buffered, so a failure in that last write shows in the test
  // below.
  stream.close();
  if (!encoded || !stream) throw std::runtime_error("cannot write " + file.string());
}

unsigned PixelTexture::GlName() const {
  if (!uploaded || !texture.Exists()) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    uploaded = true;
  }
  return texture.Name();
}

std::size_t PixelTexture::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw std::out_of_range(fmt::format("pixel ({}, {}) of a texture of {}x{}", x, y, Width(), Height()));
  }
  // Rows follow one another from the bottom: at a width of 4, pixel (1, 2) is entry 9.
  return static_cast<std::size_t>(y) * Width() + x;
}

}  // namespace platform
