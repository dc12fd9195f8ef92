#include "platform/register_types.h"

#include "platform/types/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/world_label.h"

namespace platform {

void RegisterTypes() { Types::Register<Button, Canvas, EventSystem, Image, InputField, Label, RawImage, WorldLabel>(); }

}  // namespace platform
