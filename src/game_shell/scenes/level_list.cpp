/*
 * Tells the type builder the fields of a level list and of its entries, each under its member's
 * own name.
 */
#include "game_shell/scenes/level_list.h"

#include "platform/types/type_builder.h"

namespace PelkoGame::SceneManagement {

using platform::TypeBuilder;

void LevelScene::Describe(TypeBuilder<LevelScene>& type) { type.Field("scenePath", &LevelScene::scenePath); }

void LevelListScriptable::Describe(TypeBuilder<LevelListScriptable>& type) {
  type.Field("levels", &LevelListScriptable::levels);
}

}  // namespace PelkoGame::SceneManagement
