// Feeds libFuzzer's inputs to the reader of outside files that the variable FUZZ_READER names. See scripts/fuzz.

#include <cstdint>
#include <cstdlib>
#include <map>

#include "game_shell/localization/localization_manager.h"
#include "game_shell/player_data.h"
#include "game_shell/register_types.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "platform/assets/scene_loading.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

struct Sandbox {
  Sandbox() { fs::copy(test::SourceDir() / "assets", folders.assets, fs::copy_options::recursive); }

  /// As a new file: some file systems flush one that is truncated and written again.
  void Replace(const fs::path& file, std::string_view text) const {
    fs::remove(root.Path() / file);
    root.Write(file, text);
  }

  test::TempDir root;
  Engine::Folders folders{root.Path() / "assets", root.Path() / "data"};
};

void ReadSave(const Sandbox& sandbox, std::string_view input) {
  namespace PlayerData = PelkoGame::PlayerData;
  fs::remove_all(sandbox.folders.data);  // Each input that does not read whole would be kept beside the next.
  const fs::path file = "data/Save/player_data/player_data_0.data";
  sandbox.Replace(file, input);
  test::LogCapture log;
  const Engine engine(sandbox.folders);
  PlayerData::Load();
  const bool whole = log.errors.empty();

  PlayerData::Save();  // Into the other file, and then into this one's place.
  PlayerData::Save();
  Require(whole || sandbox.root.Read(file.string() + ".unreadable-1") == input,
          "an input that does not read whole is kept aside unchanged");
  log.errors.clear();
  Require(PelkoLib::DataManagement::SaveFile::Load(PlayerData::fileName, 2).Dump() == PlayerData::Dump() &&
              log.errors.empty(),
          "what was kept is saved and read back unchanged");
}

void ReadPreferences(const Sandbox& sandbox, std::string_view input) {
  fs::remove_all(sandbox.folders.data);  // Each unreadable input would be kept beside the next.
  sandbox.Replace("data/preferences.json", input);
  test::LogCapture log;
  std::string language;
  {
    const Engine engine(sandbox.folders);
    language = Preferences::GetString("language_code");
    Preferences::SetInt("number", Preferences::GetInt("number") / 2);
    Preferences::Save();
  }
  Require(log.errors.empty() || sandbox.root.Read("data/preferences.json.unreadable-1") == input,
          "an unreadable file is kept as it was");
  log.errors.clear();
  const Engine engine(sandbox.folders);
  Require(Preferences::GetString("language_code") == language && log.errors.empty(), "what was saved can be read");
}

void ReadScene(const Sandbox& sandbox, std::string_view input) {
  sandbox.Replace("assets/Input.json", input);
  test::LogCapture log;
  Engine engine(sandbox.folders);
  PelkoGame::RegisterTypes();
  PelkoGame::SceneManagement::CustomSceneManager::Init();
  if (!Scene::Load("Input")) {
    return Require(!log.errors.empty() && Scene::Roots().empty(), "a faulty file is reported and changes nothing");
  }
  // Much of what a file says is first used by a frame.
  for (int i = 0; i < 3; ++i) engine.RunFrame(1 / 30.0f);
}

void ReadTranslations(const Sandbox& sandbox, std::string_view input) {
  namespace Localization = TheGame::Scripts::Localization::LocalizationManager;
  sandbox.Replace("assets/Translations.txt", input);
  test::LogCapture log;
  const Engine engine(sandbox.folders);
  const std::string parameters[] = {"%s", "7"};
  for (const std::string_view language : {Localization::English, Localization::Japanese}) {
    try {
      Localization::SetLanguageCode(language);
      Localization::GetText("LEVEL", parameters);
    } catch (const std::invalid_argument&) {  // The two ways in which a table is refused.
    } catch (const std::out_of_range&) {
    }
  }
}

}  // namespace

// Nothing here has to outlast a power cut, and waiting for the disk would take most of the run.
extern "C" int fsync(int) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::map<std::string, void (*)(const Sandbox&, std::string_view)> readers{
      {"save", ReadSave}, {"preferences", ReadPreferences}, {"scene", ReadScene}, {"translations", ReadTranslations}};
  static const char* const name = std::getenv("FUZZ_READER");
  Require(name && readers.contains(name), "FUZZ_READER names a reader");
  static const Sandbox sandbox;
  readers.at(name)(sandbox, {reinterpret_cast<const char*>(data), size});
  return 0;
}
