/*
 * Writes the small set of assets the shell tests run on and plays the user's part in them. The
 * constructor puts the bare level and a list of four entries in place before a test body starts.
 * Tests then open levels, tap elements or send events, and read the outcome back from the scene,
 * the save file or the log. Helpers that cause a change over time also run the frames it takes.
 */
#include "game_shell/shell_fixture.h"

#include <fmt/core.h>

#include "game/goal/level_events.h"
#include "game_shell/screens/screen_comps.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"

namespace test {

using namespace platform;
using PelkoGame::UI::PauseButtonSerialized;
namespace fs = std::filesystem;

namespace {
constexpr int popupFrames = 20;
}

ShellFixture::ShellFixture() {
  // The text goes through fmt, so braces meant for the JSON are doubled and the single pair takes
  // the price.
  game.WriteAsset("BareLevel.json",
                  fmt::format(R"({{ "template": "Board", "children": [{{ "template": "Ui/ChestBar" }}],
    "set": {{ "Settings:LevelSettingsMono.levelSettings":
      {{ "nMoneyNeeded": 100, "prices": [{}], "items": ["Items/Source1"] }} }} }})",
                              chestPrice));
  WriteLevels(4);
}

void ShellFixture::WriteLevels(int count) {
  std::string entries;
  for (int i = 0; i < count; ++i) {
    game.WriteAsset(fmt::format("Level{}.json", i),
                    fmt::format(R"({{ "template": "BareLevel", "children": [{{ "name": "entry {}" }}] }})", i));
    // The comma goes before each entry but the first, since JSON allows none after the last.
    entries += fmt::format(R"({}{{ "scenePath": "Level{}" }})", i == 0 ? "" : ",", i);
  }
  game.WriteAsset("DefaultLevelList.json",
                  fmt::format(R"({{ "type": "LevelListScriptable", "levels": [{}] }})", entries));
}

void ShellFixture::StartLevel(int levelNo, std::string_view moreChildren) {
  // Set before the scene opens, so that whatever starts with the scene already sees the new
  // number.
  CustomSceneManager::currentLevelNo = levelNo;
  game.OpenScene(fmt::format(R"({{ "template": "BareLevel", "children": [{}] }})", moreChildren));
}

void ShellFixture::FinishLoading() {
  // A fatal assertion needs a void function and leaves only this helper, not the test that called
  // it.
  ASSERT_TRUE(game.RunUntil([&] { return !game.IsLoading(); }));
}

std::optional<int> ShellFixture::EntryOnScreen() {
  constexpr std::string_view prefix = "entry ";
  for (const Ref<Transform> transform : Scene::FindAll<Transform>()) {
    const std::string& name = transform->GetObject().name;
    // The first match wins: "entry 2" gives 2. With no such object the result is empty.
    if (name.starts_with(prefix)) return std::stoi(name.substr(prefix.size()));
  }
  return {};
}

void ShellFixture::FillChest() {
  Input::Get().SetKeyHeld(Key::Space, true);
  // The key has to stay held while a frame runs, or the game would not see it.
  game.RunFrames();
  Input::Get().SetKeyHeld(Key::Space, false);
}

void ShellFixture::Win() {
  Manager().eventManager.SendEvent(TheGame::LevelCompleteEvent());
  game.RunFrames(popupFrames);
}

void ShellFixture::Lose() {
  Manager().eventManager.SendEvent(TheGame::LevelFailedEvent());
  game.RunFrames(popupFrames);
}

void ShellFixture::Tap(const Vector2& point) {
  player.PressPixel(point);
  player.Release();
}

void ShellFixture::Tap(const Behaviour& element) {
  const RectTransform& rect = *element.GetObject().Get<RectTransform>();
  // The centre is taken in the element's own space and then transformed, so a moved or scaled
  // element is still hit in its middle.
  Tap(Vector2(rect.TransformPoint({rect.LocalRect().Center(), 0})));
}

void ShellFixture::ToggleMenu() {
  TapThe<PauseButtonSerialized>();
  game.RunFrames(8);
}

bool ShellFixture::MenuIsOpen() {
  // The closed menu stays in the scene squashed to zero height, so one that is still unfolding
  // already counts as open.
  return Scene::FindFirst<PauseButtonSerialized>()->component.pauseMenuContainer->LocalScale().y > 0;
}

PelkoLib::DataManagement::SaveFile ShellFixture::Saved() {
  return PelkoLib::DataManagement::SaveFile::Load("player_data", 2);
}

void ShellFixture::BreakTheDisk() {
  // Permissions would not stop the superuser; a file where the folder belongs stops everyone.
  fs::remove_all(game.folder.Path() / "data");
  // The folder has to go first, because a file cannot take the name of a folder that exists.
  game.folder.Write("data", "");
}

std::vector<std::string> ShellFixture::Reports() const {
  constexpr std::string_view prefix = "analytics: ";
  std::vector<std::string> reports;
  for (const std::string& line : log.infos) {
    if (line.starts_with(prefix)) reports.push_back(line.substr(prefix.size()));
  }
  return reports;
}

}  // namespace test
