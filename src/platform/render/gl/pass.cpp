/*
 * Sets the pipeline's state for a pass, and runs fragment shaders over the whole viewport.
 */
#include "platform/render/gl/pass.h"

#include <GLES3/gl3.h>

namespace platform::gl {
namespace {

// Vertices 0, 1 and 2 get the uv (0, 0), (0, 2) and (2, 0), so they land on (-1, -1), (-1, 3) and
// (3, -1): one triangle that contains the whole viewport.
constexpr std::string_view coveringTriangle = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Pass::Begin() const {
  Switch(GL_BLEND, blend);
  Switch(GL_DEPTH_TEST, testDepth);
  Switch(GL_CULL_FACE, cullBackFaces);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(writeDepth);
  glActiveTexture(GL_TEXTURE0);
}

Filter::Filter(std::string_view fragmentSource) : Program(coveringTriangle, fragmentSource) {}

void Filter::Run() {
  glBindVertexArray(noVertices.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform::gl
