/*
 * Gives the type builder the popup's bar and canvas, which the scene loader requires.
 */
#include "game_shell/scenes/loading_mono.h"

#include "platform/types/type_builder.h"

namespace PelkoGame::UI {

void LoadingMono::Describe(platform::TypeBuilder<LoadingMono>& type) {
  type.Field("bar", &LoadingMono::bar).Field("canvas", &LoadingMono::canvas);
}

}  // namespace PelkoGame::UI
