#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat3x3.hpp>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/render/gl/handle.h"

namespace platform::gl {

/// A linked pair of shaders. Keep it in Context::Get, so that it ends with its context.
class Program {
 public:
  /// The sources are GLSL ES 3.00 without the version and precision lines; `prelude` goes before both.
  /// Throws with the compiler's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

  Program& Use();

  // For the program in use. `uniform` must be a literal: its location is remembered by its address.
  Program& Set(const char* uniform, int value);
  Program& Set(const char* uniform, float value);
  Program& Set(const char* uniform, const Vector2& value);
  Program& Set(const char* uniform, const Vector4& value);
  Program& Set(const char* uniform, const Color& value);
  Program& Set(const char* uniform, const glm::mat3& value);
  Program& Set(const char* uniform, const Matrix4& value);

 private:
  int Location(const char* uniform);

  Handle program{Kind::Program};
  std::vector<std::pair<const char*, int>> locations;
};

}  // namespace platform::gl
