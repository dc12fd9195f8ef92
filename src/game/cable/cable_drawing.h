#pragma once

#include <optional>
#include <span>

#include "game/cable/cable_comp.h"
#include "game/cable/cable_renderer_comp.h"

namespace TheGame::Scripts::Cable {

/// Brings a cable's tube, plug, label and bulges up to date. `power` is empty for a cable that no source reaches, and
/// otherwise any float. The power label sits at the particle nearest the cable's middle at which its box covers none of
/// `keepClear` (areas of the board's plane), and at the middle when there is no such particle.
void DrawCable(const CableComp& cable, const CableRendererComp& renderer, std::optional<float> power,
               std::span<const platform::Rect> keepClear = {});

}  // namespace TheGame::Scripts::Cable
