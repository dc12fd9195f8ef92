/*
 * Builds the ribbon anew on each call, because its sides depend on where the view looks. Every
 * point gives two vertices, one to each side, and a quad joins each pair to the one before. The
 * points are in world space by then, hence the identity matrix. The result points at the member
 * `ribbon`, which the next call refills.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/mesh_builder.h"
#include "platform/render/view.h"
#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

/// In widths. It keeps a hairpin bend from growing a spike.
constexpr float longestMitre = 2;

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("width", &LineRenderer::width)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

Renderer::Geometry LineRenderer::GetGeometry(const View& view) {
  const int last = static_cast<int>(positions.size()) - 1;
  if (last < 1) return {};
  const auto point = [&](int i) { return useWorldSpace ? positions[i] : GetTransform().TransformPoint(positions[i]); };
  const auto leftOfSegment = [&](int i) {
    // Zero beyond either end, so that the first and last points take the direction of their only
    // segment.
    return i >= 0 && i < last ? Normalized(Cross(view.Forward(), point(i + 1) - point(i))) : Vector3();
  };

  MeshBuilder& builder = MeshBuilder::Scratch();
  for (int i = 0; i <= last; ++i) {
    const Vector3 before = leftOfSegment(i - 1);
    const Vector3 after = leftOfSegment(i);
    const Vector3 left = Normalized(before + after);
    // Widens the joint so that the ribbon keeps its width through a bend: 1 on a straight, about
    // 1.41 at a right angle, and 2 at most.
    const float mitre = 1 / std::max({Dot(left, before), Dot(left, after), 1 / longestMitre});
    const float along = static_cast<float>(i) / static_cast<float>(last);
    for (const float across : {0.0f, 1.0f}) {
      builder.vertices.push_back(point(i) + left * (across - 0.5f) * width * mitre);
      builder.uvs.emplace_back(along, across);
      builder.colors.push_back(Lerp(startColor, endColor, along));
    }
    // Goes around the quad: for i = 1 the corners are 0, 1, 3 and 2.
    if (i > 0) builder.Quad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  builder.MoveInto(ribbon);
  return {&ribbon, Matrix4(1)};
}

}  // namespace platform
