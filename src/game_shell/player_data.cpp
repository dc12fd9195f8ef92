/*
 * Holds the one save document behind all the PlayerData accessors in an engine service, created on
 * first request.
 */
#include "game_shell/player_data.h"

#include "platform/scene/engine.h"

namespace PelkoGame::PlayerData {

using PelkoLib::DataManagement::SaveFile;

// The reference stays tied to the engine's service, so callers share one SaveFile and see each
// other's unsaved changes.
SaveFile& File() {
  struct Document final : platform::Service {
    SaveFile saveFile = SaveFile::Load(fileName, 2);
  };
  return platform::Engine::Get<Document>().saveFile;
}

}  // namespace PelkoGame::PlayerData
