#include "platform/ui/world_label.h"

#include "platform/types/type_builder.h"

namespace platform {
namespace {

constexpr float defaultFontSize = 0.4f;

}  // namespace

void WorldLabel::Describe(TypeBuilder<WorldLabel>& type) { type.Base<TextLabel>().Field("size", &WorldLabel::size); }

WorldLabel::WorldLabel() : TextLabel(defaultFontSize) {}

}  // namespace platform
