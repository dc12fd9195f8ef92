/*
 * Manages an off-screen image that is made late and remade when needed. The texture's handle
 * stands for all of the storage: while it is empty, after a Resize or in a new context, the next
 * use calls Allocate. A multisampled surface is drawn into a renderbuffer, and Resolve copies that
 * to the texture before anyone reads it.
 */
#include "platform/render/gl/surface.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace platform::gl {
namespace {

constexpr GLsizei sampleCount = 4;  // Every OpenGL ES 3 device has as many.

GLenum StorageOf(Surface::Channels channels) {
  return channels == Surface::Channels::Red ? GL_R8 : channels == Surface::Channels::Rgb ? GL_RGB8 : GL_RGBA8;
}

/// A surface may first be sampled in the middle of a pass, which must go on drawing where it did.
struct KeptBinding {
  // Only the binding for drawing is kept; the one for reading is left changed.
  KeptBinding() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer); }
  ~KeptBinding() { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer); }

  GLint framebuffer = 0;
};

}  // namespace

void Surface::Resize(const glm::ivec2& value) {
  if (value == size) return;
  size = value;
  // Storage from glTexStorage2D cannot change its size, so the texture has to be a new one. The
  // renderbuffers keep their names and get new storage in Allocate.
  texture.Reset();
}

void Surface::BindForDrawing() {
  if (!texture.Exists()) Allocate();
  glBindFramebuffer(GL_FRAMEBUFFER, (format.multisampled ? samplesFramebuffer : textureFramebuffer).Name());
  glViewport(0, 0, size.x, size.y);
  // Set by binding, not by drawing. After a read, bind again before drawing more, or the next read
  // gets the earlier copy.
  unresolved = format.multisampled;
}

void Surface::BindForReading() {
  Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, textureFramebuffer.Name());
}

unsigned Surface::TextureName() {
  Resolve();
  return texture.Name();
}

void Surface::Resolve() {
  if (texture.Exists() && !unresolved) return;
  // Allocate clears only the framebuffer it bound last, which is the multisampled one if there is
  // one. The copy below then brings the zeros into the texture.
  if (!texture.Exists()) Allocate();
  if (format.multisampled) {
    const KeptBinding kept;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samplesFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFramebuffer.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  unresolved = false;
}

void Surface::Allocate() {
  const KeptBinding kept;
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format.channels), size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);

  const auto attach = [&](Handle& buffer, GLenum storage, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // With 0 samples this is plain storage. It is attached to whichever framebuffer is bound, so
    // depth ends up beside the colour that is drawn into.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.multisampled ? sampleCount : 0, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  if (format.multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, samplesFramebuffer.Name());
    attach(samples, StorageOf(format.channels), GL_COLOR_ATTACHMENT0);
  }
  if (format.depthAndStencil) attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Emptied so that the next use tries again instead of taking a half-made surface.
    texture.Reset();
    throw std::runtime_error(fmt::format("the graphics driver cannot draw into {}x{} pixels", size.x, size.y));
  }
  constexpr GLfloat zeros[4] = {};
  glClearBufferfv(GL_COLOR, 0, zeros);
}

}  // namespace platform::gl
