/*
 * Pins down how the level controller sets up the engine: which systems run in each state and in
 * what order, which ids the component and tag types get, and what a scene must provide. The
 * expectations are exact, so adding, removing or moving a system or type means updating them.
 */
#include "game_shell/shell_fixture.h"
#include "platform/core/type_name.h"

namespace test {
namespace {

using namespace platform;
using namespace Pelko::Ecs;
using testing::ElementsAre;
using testing::HasSubstr;

using LevelControllerTest = ShellFixture;

TEST_F(LevelControllerTest, EachStateRunsItsSystemsInOrder) {
  StartLevel();
  // Lists a state's systems by type name, cut before "System"; a state without a group makes the
  // lookup throw.
  const auto group = [&](int state) {
    std::string names;
    for (const System* system : Manager().stateSystemGroups.at(state)) {
      const std::string name = SimpleTypeName(typeid(*system));
      names += name.substr(0, name.find("System")) + " ";
    }
    return names;
  };
  // These states share one frame of systems, with their own inserted after BasicCollision and
  // before Tween.
  const auto always = [](const std::string& between) {
    return "LevelLoading CallLater Tutorial UI BasicTrigger BasicCollision " + between +
           "Tween Transform Parent Camera Destroy LevelEnd Collectible ";
  };

  // The 24 of the state Game, plus DevWindow, LevelCompleteUI and LevelFailedUI.
  EXPECT_EQ(Manager().systems.size(), 27u);
  EXPECT_EQ(group(States::Start), always(""));
  EXPECT_EQ(group(States::Paused), always("PauseUI DevWindow "));
  EXPECT_EQ(group(States::LevelCompleted), always("Merge LevelCompleteUI "));
  EXPECT_EQ(group(States::LevelFailed), always("Merge LevelFailedUI "));
  EXPECT_EQ(group(States::Chest), always("Cable Chest "));
  // Written out in full, because Input comes before UI and Physics runs last, which the shared
  // pattern has no place for.
  EXPECT_EQ(group(States::Game),
            "LevelLoading CallLater Tutorial Input UI BasicTrigger BasicCollision InGameUI PauseUI GameInput Cable "
            "Device Power "
            "Merge Chest LevelCompleteDetection Tween Transform Parent Camera Destroy LevelEnd Collectible Physics ");
}

TEST_F(LevelControllerTest, TypesKeepTheirIds) {
  StartLevel();
  EXPECT_EQ(ComponentIdManager::NumberOfComponents(), 58);
  // Samples from the first id to the last, so a type inserted between them shows up as shifted
  // names.
  EXPECT_EQ(ComponentIdManager::GetComponentNames(std::array{0, 1, 32, 38, 39, 42, 45, 51, 57}),
            "TweenComp,DebugNameComp,TransformComp,CamTargetSeeComp,PauseButtonComp,CollectedComp,LevelCompleteBarComp,"
            "MergeComp,CableComp,");
  EXPECT_EQ(TagIdManager::NumberOfTags(), 8);
  EXPECT_EQ(TagIdManager::GetTagNames(std::array{0, 3, 7}), "ButtonClickedTag,ContinueButtonTag,CollectibleTargetTag,");
}

TEST_F(LevelControllerTest, ALevelNeedsItsTemplatesButNoSettings) {
  game.OpenScene(R"({ "tag": "MainCamera",
    "behaviours": { "Camera": {}, "PrefabReferences": {}, "LevelController": { "prefabReferences": "." } } })");
  EXPECT_EQ(game.State(), States::Game);
  game.RunFrames(2);
  EXPECT_THAT(log.errors, testing::IsEmpty());

  // The same controller without its templates: one error, which names the absent field.
  game.OpenScene(R"({ "behaviours": { "LevelController": {} } })");
  game.RunFrames(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prefabReferences")));
  EXPECT_THAT(Reports(), testing::SizeIs(1));
}

}  // namespace
}  // namespace test
