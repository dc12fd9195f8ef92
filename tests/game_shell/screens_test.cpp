/*
 * Plays levels inside the test process and checks the level label, the pause menu with its
 * switches, and the start screen. The tests tap as a player would, run frames where the interface
 * has to move, and then compare the colours on screen with the saved values. Switches are looked
 * up anew for each check, because every started level brings its own.
 */
#include "game_shell/screens/screen_comps.h"
#include "game_shell/screens/start_ui_system.h"
#include "game_shell/shell_fixture.h"
#include "platform/types/type_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace test {
namespace {

using namespace platform;
using namespace PelkoGame::UI;
using namespace testing;
using SettingsType = SettingsToggleComp::SettingsType;

class ScreensTest : public ShellFixture {
 protected:
  // The reference points into the current scene, so use it before the next level starts.
  static const SettingToggleSerialized& Switch(SettingsType type) {
    for (const auto toggle : Scene::FindAll<SettingToggleSerialized>()) {
      if (toggle->component.type == type) return *toggle;
    }
    throw std::logic_error("the menu lacks a switch");
  }

  static bool ShowsOn(SettingsType type) {
    const SettingsToggleComp& toggle = Switch(type).component;
    // Without this check a third colour would pass for a switch that is off.
    EXPECT_THAT(toggle.icon->color, AnyOf(toggle.enabledColor, toggle.disabledColor));
    return toggle.icon->color == toggle.enabledColor;
  }

  static std::string LevelLabel() { return Scene::FindFirst<LevelNoSerialized>()->GetObject().Get<Label>()->Text(); }
};

TEST_F(ScreensTest, ALevelStartsWithItsNumberAndAClosedMenu) {
  StartLevel(12);
  EXPECT_EQ(LevelLabel(), "Level 12");
  EXPECT_FALSE(MenuIsOpen());
}

TEST_F(ScreensTest, ALevelStartsEvenWithFaultyTranslations) {
  // The language column is given twice. That may cost one error in the log, but not the label.
  game.WriteAsset("Translations.txt", "id\ten\ten\n");
  StartLevel(3);
  EXPECT_EQ(LevelLabel(), "Level 3");
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(ScreensTest, TheStateChangesOnceTheMenuHasMovedAndClicksMeanwhileAreIgnored) {
  StartLevel();
  for (const auto& [before, after] : {std::pair{States::Game, States::Paused}, {States::Paused, States::Game}}) {
    player.Click(before == States::Game ? "Pause" : "Resume");
    // Comes while the menu is still moving. If it counted, it would turn the first click round.
    player.Click("Pause");
    EXPECT_EQ(game.State(), before);
    game.RunFrames(5);
    EXPECT_EQ(game.State(), after);
    // Ten more frames show that the second click was dropped and not merely put off.
    game.RunFrames(10);
    EXPECT_EQ(game.State(), after);
    EXPECT_EQ(MenuIsOpen(), after == States::Paused);
  }
}

TEST_F(ScreensTest, EachSwitchSavesItsOwnSettingAndShowsItInTheNextLevel) {
  const std::array<std::pair<SettingsType, std::string>, 3> switches{{{SettingsType::Vibration, "vibration_on"},
                                                                      {SettingsType::Sound, "sound_on"},
                                                                      {SettingsType::Music, "music_on"}}};
  for (const auto& [flipped, flippedKey] : switches) {
    // Off comes first and on second, so each setting is back on before the next switch is tried.
    // The flipped one must equal on, and the other two must stay true.
    for (const bool on : {false, true}) {
      StartLevel();
      // Checked before the tap: the new level has to show what the previous round saved.
      EXPECT_EQ(ShowsOn(flipped), !on) << flippedKey;
      ToggleMenu();
      Tap(Switch(flipped));
      for (const auto& [type, key] : switches) {
        EXPECT_EQ(ShowsOn(type), on || type != flipped) << key;
        EXPECT_EQ(Saved().GetBool(key, true), on || type != flipped) << key;
      }
    }
  }
}

TEST_F(ScreensTest, TheSwitchesOfAClosedMenuCannotBeHit) {
  StartLevel();
  Tap(Switch(SettingsType::Sound));
  EXPECT_TRUE(PelkoGame::PlayerData::SoundOn());
}

TEST_F(ScreensTest, ASwitchFlipsEvenWhenItCannotBeSaved) {
  StartLevel();
  ToggleMenu();
  BreakTheDisk();
  Tap(Switch(SettingsType::Music));
  EXPECT_FALSE(ShowsOn(SettingsType::Music));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Saving the settings")));
}

struct StartScreenController final : PelkoEcsEngine::EasyLevelController {
  void AddSystems() override {
    manager->AddSystem<Pelko::PelkoEcsEngineIntegration::UISystem>(PelkoGame::States::All);
    // Runs in the Start state alone, while the other two systems run in all states.
    manager->AddSystem<StartUI::StartUISystem>(std::array{PelkoGame::States::Start});
    manager->AddSystem<Pelko::PelkoEcsEngineIntegration::TransformSystem>(PelkoGame::States::All);
  }
  // PrefabReferences must already be on the object, since the pointer is used unchecked. The scene
  // therefore declares it before the controller is added.
  void OnInject() override {
    PelkoGame::PrefabReferences& references = *GetObject().Get<PelkoGame::PrefabReferences>();
    manager->Inject(references, references);
  }
};

TEST_F(ScreensTest, TheStartScreenHoldsALevelUntilItIsTapped) {
  game.OpenScene(R"({ "name": "Level", "behaviours": { "PrefabReferences": { "startUI": "@Ui/StartScreen" } } })");
  const auto& controller = Scene::Find("Level")->Add<StartScreenController>();
  game.RunFrames(2);
  EXPECT_EQ(controller.manager->State(), States::Start);

  player.Click("Play");
  game.RunFrames();
  EXPECT_EQ(controller.manager->State(), States::Game);
  EXPECT_FALSE(Scene::FindFirst<ContinueButtonSerialized>());
}

}  // namespace
}  // namespace test
