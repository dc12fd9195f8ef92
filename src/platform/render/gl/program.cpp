/*
 * Builds a shader program from two sources and sets its uniforms. The constructor attaches both
 * stages, links them, and throws with the driver's log when a step fails. Use and Set return the
 * program so that calls can be chained, with Use first, because GL writes uniforms to whichever
 * program is in use.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace platform::gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
  // The version must be the first line of a shader, so the prelude goes after it. The copy also
  // ends in a zero, which a string_view need not, and glShaderSource reads up to that when given
  // no length.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  Message message{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // A log of more than 1023 characters is cut short.
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.
  // Thrown only after the shader has been handed to the program. When the constructor fails, its
  // handle deletes the program, and the shader goes with it.
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude) {
  const GLuint name = program.Name();
  Attach(name, GL_VERTEX_SHADER, prelude, vertexSource);
  Attach(name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;
  Message message{};
  glGetProgramInfoLog(name, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("a shader program does not link: {}", message.data()));
}

Program& Program::Use() {
  glUseProgram(program.Name());
  return *this;
}

Program& Program::Set(const char* uniform, int value) {
  glUniform1i(Location(uniform), value);
  return *this;
}

Program& Program::Set(const char* uniform, float value) {
  glUniform1f(Location(uniform), value);
  return *this;
}

Program& Program::Set(const char* uniform, const Vector2& value) {
  glUniform2f(Location(uniform), value.x, value.y);
  return *this;
}

Program& Program::Set(const char* uniform, const Vector4& value) {
  glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
  return *this;
}

Program& Program::Set(const char* uniform, const Color& value) {
  return Set(uniform, Vector4(value.r, value.g, value.b, value.a));
}

Program& Program::Set(const char* uniform, const glm::mat3& value) {
  // Not transposed: glm stores matrices column by column, as GLSL expects.
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
  return *this;
}

Program& Program::Set(const char* uniform, const Matrix4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
  return *this;
}

// Compares addresses, not text, so the same name at another address just takes a second entry. A
// uniform that the shader does not use is remembered as -1, which glUniform ignores.
int Program::Location(const char* uniform) {
  for (const auto& [known, location] : locations) {
    if (known == uniform) return location;
  }
  return locations.emplace_back(uniform, glGetUniformLocation(program.Name(), uniform)).second;
}

}  // namespace platform::gl
