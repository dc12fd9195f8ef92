#pragma once

namespace platform::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one GL object, made on first use. The object goes with the handle or with the context, whichever ends first,
/// so an asset may outlive one context and be drawn in the next. A copy of a handle is empty.
class Handle {
 public:
  explicit Handle(Kind kind) : kind(kind) {}
  Handle(const Handle& other) : kind(other.kind) {}
  Handle& operator=(const Handle& other) {
    if (this != &other) Reset();
    return *this;
  }
  ~Handle() { Reset(); }

  /// Whether the object has been made in the current context. If not, whatever it held must be uploaded again.
  bool Exists() const;
  /// Throws when there is no context.
  unsigned Name();
  void Reset();

 private:
  Kind kind;
  unsigned name = 0;
  int context = 0;
};

}  // namespace platform::gl
