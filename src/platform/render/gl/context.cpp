/*
 * Ties the life of GL objects to the one context that exists. Each Context takes a new serial, and
 * a Handle remembers the serial under which its object was made; comparing the two tells whether
 * the object is still there. Handles make their object on demand and count it in and out of the
 * context's total.
 */
#include "platform/render/gl/context.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/render/gl/handle.h"

namespace platform::gl {
namespace {

GLuint Create(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Buffer:
      return glDeleteBuffers(1, &name);
    case Kind::VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Kind::Texture:
      return glDeleteTextures(1, &name);
    case Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &name);
    case Kind::Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Kind::Program:
      return glDeleteProgram(name);
  }
}

}  // namespace

Context::Context() {
  // Counting starts at 1 because 0 in a Handle means that it has no object.
  static int contextsMade = 0;
  serial = ++contextsMade;
  current = this;
}

Context::~Context() {
  // This must come before `current` is cleared: the handles inside the resources look for the
  // current context when they delete their objects, and would otherwise do nothing.
  resources.clear();
  current = nullptr;
}

Context& Context::Current() {
  if (!current) throw std::logic_error("drawing needs a Display");
  return *current;
}

bool Handle::Exists() const { return Context::current && Context::current->serial == context; }

// Afterwards Exists is true, so whoever has to fill the object must ask Exists first.
unsigned Handle::Name() {
  if (!Exists()) {
    Context& current = Context::Current();
    name = Create(kind);
    context = current.serial;
    ++current.liveObjects;
  }
  return name;
}

void Handle::Reset() {
  // A name from an ended context is left alone, as the same number may by now belong to another
  // object.
  if (!Exists()) return;
  Delete(kind, name);
  context = 0;
  --Context::current->liveObjects;
}

}  // namespace platform::gl
