/*
 * Draws one item with the GL program that its material's shader calls for. DrawShaded has
 * UseShader pick and bind the program and set the uniforms peculiar to it, then adds toClip and
 * color, which the four shaders share, and draws. One vertex shader feeds all four fragment
 * shaders, and the names passed to Set must match the uniforms in the GLSL text.
 */
#include "platform/render/shading.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/render/gl/context.h"
#include "platform/render/gl/program.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

// A software rasteriser pays for every instruction at every pixel, so whatever is the same across a draw is worked out
// beforehand, and a shader without a texture is a program of its own.
namespace platform {
namespace {

// Only the lit path sets normalToView and only the bar and board set toPattern, since no other
// fragment shader reads what they produce.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
uniform mat4 toClip;
uniform mat3 normalToView;
uniform vec4 toPattern;  // A scale and an offset.
out vec3 normal;
out vec2 uv;
out vec4 tint;
out vec2 pattern;
void main() {
  gl_Position = toClip * vec4(position, 1);
  normal = normalToView * vertexNormal;
  uv = vertexUv;
  tint = vertexColor;
  pattern = position.xy * toPattern.xy + toPattern.zw;
})";

// At light = 0.742, a face turned to the camera, both mixes are zero and color comes through
// unchanged. Shade is full at 0.742 - 0.95 = -0.208. Shine begins at 0.742 and, as light hardly
// exceeds 1, peaks at about 0.93. The 1e-20 keeps a zero normal from dividing by zero.
constexpr std::string_view litSource = R"(
uniform vec4 color, shadeColor, shineColor;
uniform sampler2D image;
in vec3 normal;
in vec2 uv;
out vec4 result;
const vec3 toLight = vec3(-0.3, 0.6, -0.742);
const float facing = -toLight.z;  // The light on a face that looks at the camera: neither shade nor shine.
void main() {
  float light = dot(normal, toLight) * inversesqrt(dot(normal, normal) + 1e-20);
  float shade = clamp((facing - light) / 0.95, 0.0, 1.0);
  result = mix(mix(color, shadeColor, shade), shineColor, smoothstep(facing, 1.05, light));
#ifdef TEXTURED
  result *= texture(image, uv);
#endif
})";

constexpr std::string_view unlitSource = R"(
uniform vec4 color;
uniform sampler2D image;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
  result = color * tint;
#ifdef TEXTURED
  result *= texture(image, uv);
#endif
})";

// The fill is the track's own shape slid in from the left, so both its ends are round at any fullness.
constexpr std::string_view barSource = R"(
uniform vec4 color, trackColor;
uniform vec2 halfSize;
uniform float emptyLength;
in vec2 pattern;
out vec4 result;
float Cover(vec2 point, float pixel) {
  float radius = min(halfSize.x, halfSize.y);
  return clamp((radius - length(max(abs(point) - halfSize + radius, 0.0))) / pixel, 0.0, 1.0);
}
void main() {
  float pixel = max(length(vec2(dFdx(pattern.y), dFdy(pattern.y))), 1e-6);
  float fill = color.a * Cover(pattern + vec2(emptyLength, 0), pixel);
  float alpha = fill + trackColor.a * (1.0 - fill);
  result = vec4(mix(trackColor.rgb, color.rgb, fill / max(alpha, 1e-6)), alpha * Cover(pattern, pixel));
})";

// Each unit cell of the pattern has a dot at its centre, with an edge softened over about one
// pixel. The gradient and the shadow go by the place on the screen, not on the board. The result
// is opaque whatever the alpha of color.
constexpr std::string_view boardSource = R"(
uniform vec4 color, bottomColor, dotColor, shadowColor;
uniform vec2 pixelToViewport;
uniform float dotRadius;
uniform sampler2D shadows;
in vec2 pattern;
out vec4 result;
void main() {
  vec2 viewport = gl_FragCoord.xy * pixelToViewport;
  float inDot = clamp((dotRadius - length(fract(pattern) - 0.5)) / fwidth(pattern.x) + 0.5, 0.0, 1.0);
  vec3 paint = mix(mix(bottomColor.rgb, color.rgb, viewport.y), dotColor.rgb, dotColor.a * inDot);
  result = vec4(mix(paint, shadowColor.rgb, shadowColor.a * textureLod(shadows, viewport, 0.0).r), 1);
})";

template <const std::string_view& fragmentSource, bool textured = false>
gl::Program& Use() {
  // A local struct is a distinct type in every instantiation, so Get, which goes by type, tells
  // apart each pairing of source and texture choice.
  struct Compiled : gl::Program {
    Compiled() : Program(vertexSource, fragmentSource, textured ? "#define TEXTURED" : "") {}
  };
  return gl::Context::Get<Compiled>().Use();
}

template <const std::string_view& fragmentSource>
gl::Program& UseWithTexture(const Material& material) {
  if (!material.mainTexture) return Use<fragmentSource>();
  material.mainTexture->Bind();
  return Use<fragmentSource, true>();
}

/// Greys turn cool in the shade. Strong colours would turn muddy that way, and deepen instead.
Color ShadeOf(const Color& color) {
  const Vector3 cool(0.74f, 0.78f, 0.88f);
  const Vector3 base(color.r, color.g, color.b);
  const Vector3 hue = base / std::max({color.r, color.g, color.b, 0.001f});
  // In a grey the channels are equal, so hue is (1, 1, 1), saturation is 0 and cool alone applies:
  // 0.5 grey becomes (0.37, 0.39, 0.44). The floor of 0.001 above keeps black from dividing by
  // zero.
  const float saturation = 1 - std::min({hue.r, hue.g, hue.b});
  const Vector3 deep = 0.84f * LerpUnclamped(Vector3(1), hue, 0.55f);
  const Vector3 shade = base * Lerp(cool, deep, 1.5f * saturation);
  return {shade.r, shade.g, shade.b, color.a};
}

/// From the mesh's x and y to lengths in the world.
Vector2 ScaleOf(const DrawItem& item) { return {Length(item.toWorld[0]), Length(item.toWorld[1])}; }

gl::Program& UseLit(const DrawItem& item, const View& view) {
  const Material& material = *item.material;
  // Normals go to view space, where toLight is fixed, so the light follows the camera rather than
  // the world.
  return UseWithTexture<litSource>(material)
      .Set("normalToView", NormalMatrix(view.worldToView * item.toWorld))
      .Set("shadeColor", ShadeOf(material.color))
      .Set("shineColor", Lerp(material.color, Color{1, 1, 1, material.color.a}, material.gloss));
}

gl::Program& UseBar(const DrawItem& item) {
  const Bounds& bounds = item.mesh->GetBounds();
  const Vector2 scale = ScaleOf(item);
  // Sizes are in world lengths, so the round ends stay round when the item is stretched. A mesh 2
  // wide at scale 3 spans -3 to 3 in the pattern; at a fullness of 0.25, emptyLength is 4.5 and
  // the fill ends at 3 - 4.5 = -1.5, a quarter of the way along.
  const Vector2 size = Vector2(bounds.size) * scale;
  return Use<barSource>()
      .Set("toPattern", Vector4(scale, -Vector2(bounds.center) * scale))
      .Set("halfSize", size / 2.0f)
      .Set("emptyLength", size.x * (1 - Clamp01(item.material->fullness)))
      .Set("trackColor", item.material->trackColor);
}

gl::Program& UseBoard(const DrawItem& item, unsigned shadows) {
  const Material& material = *item.material;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindTexture(GL_TEXTURE_2D, shadows);  // No texture reads as black, which is no shadow.
  // The offset is the board's position in the world, so on an unrotated board the dots stay put in
  // the world as it moves or grows. With a spacing of 0.5, x = 0.25 maps to 0.5, the centre of a
  // dot. The spacing divides here and must not be zero.
  return Use<boardSource>()
      .Set("toPattern", Vector4(ScaleOf(item), Vector2(item.toWorld[3])) / material.dotSpacing)
      .Set("pixelToViewport", 1.0f / Vector2(viewport[2], viewport[3]))
      .Set("dotRadius", material.dotRadius / material.dotSpacing)
      .Set("bottomColor", material.bottomColor)
      .Set("dotColor", material.dotColor)
      .Set("shadowColor", material.shadowColor);
}

gl::Program& UseShader(const DrawItem& item, const View& view, unsigned shadows) {
  switch (item.material->shader) {
    case Shader::Unlit:
      return UseWithTexture<unlitSource>(*item.material);
    case Shader::Bar:
      return UseBar(item);
    case Shader::Board:
      return UseBoard(item, shadows);
    // Lit lands here, as does any shader that has no case of its own.
    default:
      return UseLit(item, view);
  }
}

}  // namespace

int DrawShaded(const DrawItem& item, const View& view, unsigned shadows) {
  // UseShader reads the material without a check, so the item must have one. Its program has to be
  // bound before these uniforms are set and the item is drawn.
  UseShader(item, view, shadows).Set("toClip", view.worldToClip * item.toWorld).Set("color", item.material->color);
  return item.Draw();
}

}  // namespace platform
