#pragma once

#include <optional>

#include "game/cable/cable_comp.h"
#include "game/cable/cable_renderer_comp.h"

namespace TheGame::Scripts::Cable {

/// Brings a cable's tube, plug, label and bulges up to date. `power` is empty for a cable that no source reaches, and
/// otherwise any float.
void DrawCable(const CableComp& cable, const CableRendererComp& renderer, std::optional<float> power);

}  // namespace TheGame::Scripts::Cable
