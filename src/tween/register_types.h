#pragma once

namespace Pelko::Tween {

/// Lets files name authored timelines and their steps, and the types of everything below.
void RegisterTypes();

}  // namespace Pelko::Tween
