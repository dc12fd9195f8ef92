#pragma once

namespace TheGame {

/// Lets files name the puzzle's types and layers, and those of everything below it.
void RegisterTypes();

}  // namespace TheGame
