#pragma once

namespace PelkoGame {

/// Registers every type of the game: those that files name, and the components and tags. Call it before the first
/// scene.
void RegisterTypes();

}  // namespace PelkoGame
