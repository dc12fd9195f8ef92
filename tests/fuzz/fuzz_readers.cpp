// Feeds libFuzzer's inputs to the reader of outside files that the variable FUZZ_READER names. See scripts/fuzz.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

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

/// What a log line quotes of a file is escaped, so that no file can steer the terminal that shows the log.
void RequireNoControlBytes(const test::LogCapture& log) {
  for (const auto* lines : {&log.infos, &log.warnings, &log.errors}) {
    for (const std::string& line : *lines) {
      Require(std::ranges::none_of(line, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; }),
              "a log line holds no control byte");
    }
  }
}

/// Whether some object of the text gives a member twice, by a parse that knows nothing of the readers'.
bool RepeatsAMember(std::string_view text) {
  using nlohmann::json;
  std::vector<std::set<std::string>> objects;  // By depth.
  bool repeated = false;
  const json::parser_callback_t notice = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      objects.resize(std::max(objects.size(), static_cast<std::size_t>(depth) + 1));
      objects[static_cast<std::size_t>(depth)].clear();
    } else if (event == json::parse_event_t::key) {
      repeated |= !objects.at(static_cast<std::size_t>(depth) - 1).insert(parsed.get<std::string>()).second;
    }
    return true;
  };
  static_cast<void>(json::parse(text.begin(), text.end(), notice, /*allow_exceptions=*/false));
  return repeated;
}

/// The first byte of an input may ask for a file of another kind than the regular file that holds the input.
enum class Kind { Regular, Fifo, Link, Large };

struct Shaped {
  Kind kind;
  std::string text;
};

Shaped Shape(std::string_view input, std::size_t largest) {
  if (input.empty() || input.front() < 1 || input.front() > 3) return {Kind::Regular, std::string(input)};
  const auto kind = static_cast<Kind>(input.front());
  input.remove_prefix(1);
  std::string text(input);
  if (kind == Kind::Large) {
    while (text.size() <= largest) text += input.empty() ? std::string_view(" ") : input;
  }
  return {kind, std::move(text)};
}

struct Sandbox {
  Sandbox() { fs::copy(test::SourceDir() / "assets", folders.assets, fs::copy_options::recursive); }

  /// As a new file: some file systems flush one that is truncated and written again.
  void Replace(const fs::path& file, std::string_view text) const {
    fs::remove(root.Path() / file);
    root.Write(file, text);
  }

  /// Makes `file` of the kind asked for: a FIFO, a link to a file of `text` elsewhere, or a regular file of `text`.
  void Make(const fs::path& file, const Shaped& shaped) const {
    fs::remove(root.Path() / "elsewhere");
    if (shaped.kind == Kind::Fifo) {
      fs::create_directories((root.Path() / file).parent_path());
      Require(mkfifo((root.Path() / file).c_str(), 0600) == 0, "the FIFO is made");
    } else if (shaped.kind == Kind::Link) {
      root.Write("elsewhere", shaped.text);
      fs::create_directories((root.Path() / file).parent_path());
      fs::create_symlink(root.Path() / "elsewhere", root.Path() / file);
    } else {
      Replace(file, shaped.text);
    }
  }

  /// That what stood at `file` stands at `aside` as it was, and a link's target too.
  void RequireKept(const fs::path& aside, const Shaped& shaped) const {
    const fs::file_type kept = fs::symlink_status(root.Path() / aside).type();
    if (shaped.kind == Kind::Fifo) return Require(kept == fs::file_type::fifo, "a FIFO is kept aside as a FIFO");
    if (shaped.kind == Kind::Link) {
      return Require(kept == fs::file_type::symlink && root.Read("elsewhere") == shaped.text,
                     "a link is kept aside, and nothing is written through it");
    }
    Require(kept == fs::file_type::regular && root.Read(aside) == shaped.text, "a file is kept aside unchanged");
  }

  test::TempDir root;
  Engine::Folders folders{root.Path() / "assets", root.Path() / "data"};
};

void ReadSave(const Sandbox& sandbox, std::string_view input) {
  namespace PlayerData = PelkoGame::PlayerData;
  using PelkoLib::DataManagement::SaveFile;
  fs::remove_all(sandbox.folders.data);  // Each input that does not read whole would be kept beside the next.
  const Shaped shaped = Shape(input, SaveFile::largestFile);
  const fs::path file = "data/Save/player_data/player_data_0.data";
  sandbox.Make(file, shaped);
  test::LogCapture log;
  const Engine engine(sandbox.folders);
  PlayerData::Load();
  const bool whole = log.errors.empty();
  Require(!whole || (shaped.kind == Kind::Regular && shaped.text.find('\0') == std::string::npos &&
                     !RepeatsAMember(shaped.text)),
          "a file reads whole only when it is a regular file whose every byte was read once");

  PlayerData::Save();  // Into the other file, and then into this one's place.
  PlayerData::Save();
  if (!whole) sandbox.RequireKept(file.string() + ".unreadable-1", shaped);
  RequireNoControlBytes(log);
  log.errors.clear();
  Require(SaveFile::Load(PlayerData::fileName, 2).Dump() == PlayerData::Dump() && log.errors.empty(),
          "what was kept is saved and read back unchanged");
}

void ReadPreferences(const Sandbox& sandbox, std::string_view input) {
  fs::remove_all(sandbox.folders.data);  // Each unreadable input would be kept beside the next.
  const Shaped shaped = Shape(input, Preferences::largestFile);
  sandbox.Make("data/preferences.json", shaped);
  test::LogCapture log;
  std::string language;
  {
    const Engine engine(sandbox.folders);
    language = Preferences::GetString("language_code");
    Preferences::SetInt("number", Preferences::GetInt("number") / 2);
    Preferences::Save();
  }
  const bool unreadable = !log.errors.empty();
  Require(unreadable || (shaped.kind == Kind::Regular && shaped.text.find('\0') == std::string::npos &&
                         !RepeatsAMember(shaped.text)),
          "a file is read only when it is a regular file whose every byte was read once");
  if (unreadable) sandbox.RequireKept("data/preferences.json.unreadable-1", shaped);
  RequireNoControlBytes(log);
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
    } catch (const std::logic_error& refused) {  // The two ways in which a table is refused.
      Require(dynamic_cast<const std::invalid_argument*>(&refused) || dynamic_cast<const std::out_of_range*>(&refused),
              "a table is refused for what it holds");
      log.errors.emplace_back(refused.what());
    }
  }
  RequireNoControlBytes(log);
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
