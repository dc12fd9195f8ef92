#include "platform/ui/world_label.h"

#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"
#include "platform/ui/gl_painter.h"

namespace platform {
namespace {

constexpr float defaultFontSize = 0.4f;

}  // namespace

void WorldLabel::Describe(TypeBuilder<WorldLabel>& type) { type.Base<TextLabel>().Field("size", &WorldLabel::size); }

WorldLabel::WorldLabel() : TextLabel(defaultFontSize) {}

Bounds WorldLabel::WorldBounds() const {
  // No byte takes more than two ems either way, which saves laying out a label that is not in view.
  const float reach = Length(size) + 2 * fontSize * static_cast<float>(Text().size() + 1);
  return {GetTransform().Position(), Vector3(2 * reach * Length(GetTransform().LossyScale()))};
}

int WorldLabel::Draw(const View& view) const {
  GlPainter& output = GlPainter::Get();
  output.Begin().Text(Layout(), *this);
  return output.Draw(view.worldToClip * GetTransform().LocalToWorld());
}

}  // namespace platform
