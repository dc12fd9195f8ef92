/*
 * Registers the three label references of TextSerialized by name, in addition to what its
 * SerializedComponent base describes.
 */
#include "ecs_engine_integration/ui/text_comp.h"

#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

void TextSerialized::Describe(platform::TypeBuilder<TextSerialized>& type) {
  type.Base<SerializedComponent<TextComp>>()
      .Field("text", &TextSerialized::text)
      .Field("stylText", &TextSerialized::stylText)
      .Field("stylUIText", &TextSerialized::stylUIText);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
