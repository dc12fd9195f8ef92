/*
 * Keeps the names of the physics layers in one place, registers them with the platform through
 * Define, and turns a name back into its layer index on request. Define has to run before an index
 * is asked for.
 */
#pragma once

#include <string_view>

#include "platform/scene/layers.h"

namespace PhysicsLayers {

inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
// The text has a space that the identifier lacks, and lookups go by the text.
inline constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view PlayerListener = "PlayerListener";
inline constexpr std::string_view Outlet = "Outlet";
inline constexpr std::string_view Movable = "Movable";

/// Hands the platform these names, in this order.
inline void Define() {
  platform::Layers::Define({Default, TransparentFX, IgnoreRaycast, Player, Water, UI, PlayerListener, Outlet, Movable});
}

// Good from Define on.
inline int DefaultLayer() { return platform::Layers::Index(Default); }
// The index is looked up at each call; a constant initialised at program start would ask before
// Define had run.
inline int TransparentFXLayer() { return platform::Layers::Index(TransparentFX); }
inline int IgnoreRaycastLayer() { return platform::Layers::Index(IgnoreRaycast); }
inline int PlayerLayer() { return platform::Layers::Index(Player); }
inline int WaterLayer() { return platform::Layers::Index(Water); }
inline int UILayer() { return platform::Layers::Index(UI); }
inline int PlayerListenerLayer() { return platform::Layers::Index(PlayerListener); }
inline int OutletLayer() { return platform::Layers::Index(Outlet); }
inline int MovableLayer() { return platform::Layers::Index(Movable); }

}  // namespace PhysicsLayers
