/*
 * Names the panel's fields for the type builder and picks a background material by the size of a
 * number.
 */
#include "game/power/output_panel.h"

#include <algorithm>
#include <bit>

#include "platform/types/type_builder.h"

namespace TheGame::Scripts {

void OutputPanelMono::Describe(TypeBuilder<OutputPanelMono>& type) {
  type.Field("outputText", &OutputPanelMono::outputText)
      .Field("backgroundRenderer", &OutputPanelMono::backgroundRenderer);
}

void PanelMaterialListScriptable::Describe(TypeBuilder<PanelMaterialListScriptable>& type) {
  type.Field("materials", &PanelMaterialListScriptable::materials);
}

const std::shared_ptr<platform::Material>& PanelMaterialListScriptable::GetMaterial(int number) const {
  if (materials.empty()) throw std::out_of_range("the panel material list " + name + " is empty");
  // Numbers below 2 count as 2, which is two bits wide, hence the subtraction: 3 gives 0, 4 gives
  // 1 and 8 gives 2. With three materials, 16 wraps round to the first.
  const std::size_t doublings = std::bit_width(static_cast<unsigned>(std::max(number, 2))) - 2;
  return materials[doublings % materials.size()];
}

}  // namespace TheGame::Scripts
