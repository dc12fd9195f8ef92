/*
 * Exercises adverts, purchase reports and vibration through the shell fixture. The advert
 * callbacks append words to one shared list, so a single match checks which of them ran and in
 * what order. The editor's advert handler is driven directly, by tapping the buttons on the canvas
 * it puts up; the other tests call static services and then look at the save file or the log.
 */
#include "game_shell/services/ads.h"
#include "game_shell/services/editor_ad_handler.h"
#include "game_shell/services/vibration_manager.h"
#include "game_shell/services/vimbly.h"
#include "game_shell/shell_fixture.h"
#include "platform/ui/canvas.h"

namespace test {
namespace {

using namespace platform;
using namespace TheGame::Scripts::Services::Ads;
using namespace testing;

class ServicesTest : public ShellFixture {
 protected:
  std::vector<std::string> outcomes;
  const IAdHandler::InterClosedCallback onClosed = [this] { outcomes.emplace_back("closed"); };
  const IAdHandler::RewardedCallback onRewarded = [this](bool watched) {
    outcomes.emplace_back(watched ? "watched" : "skipped");
  };
};

TEST_F(ServicesTest, RemovingAdvertsIsSavedAndSparesOnlyTheRewardedOnes) {
  // Empty callbacks must be accepted. Of the calls that pass one, the interstitial before the
  // removal adds "closed", the one after it adds nothing, and the rewarded advert still adds
  // "watched".
  AdService::ShowInter({});
  AdService::ShowRewarded({});
  AdService::ShowInter(onClosed);
  AdService::RemoveAds();
  AdService::ShowInter(onClosed);
  AdService::ShowRewarded(onRewarded);
  EXPECT_THAT(outcomes, ElementsAre("closed", "watched"));
  EXPECT_TRUE(Saved().GetBool("ads_removed", false));
}

TEST_F(ServicesTest, TheRemovalIsReadOnceBeforeTheFirstRequest) {
  // The second pass stores false, yet the true read by the first request still holds, so neither
  // pass runs the callback.
  for (const bool stored : {true, false}) {
    PelkoGame::PlayerData::SetAdsRemoved(stored);
    AdService::ShowInter(onClosed);
  }
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(ServicesTest, FakeAdvertsOutliveTheSceneAndCloseByTheirButtons) {
  EditorAd::EditorAdHandler handler;
  handler.Load();
  const auto closeWith = [&](std::size_t button) {
    // Loading a scene between showing and tapping proves that the canvas does not go away with the
    // old scene.
    game.OpenScene("{}");
    EXPECT_EQ(Scene::FindFirst<Canvas>()->SortingOrder(), 100);
    Tap(*Scene::FindAll<Button>().at(button));
    EXPECT_FALSE(Scene::FindFirst<Canvas>());
  };
  handler.ShowInter(onClosed);
  closeWith(0);
  // Button 0 closes a rewarded advert without the reward, button 1 with it.
  for (const std::size_t button : {0, 1}) {
    handler.ShowRewarded(onRewarded);
    closeWith(button);
  }
  EXPECT_THAT(outcomes, ElementsAre("closed", "skipped", "watched"));

  handler.ShowBanner();
  handler.HideBanner();
  handler.ShowBanner();
  // Showing a banner that is already up must not add a second canvas.
  handler.ShowBanner();
  game.RunFrames();
  EXPECT_THAT(Scene::FindAll<Canvas>(), SizeIs(1));
}

TEST_F(ServicesTest, APurchaseIsReportedAsANegativeAmount) {
  VimblyHelper::VimblyWrapper::SendTransaction("coins", "lamp", 50, 200, 3);
  EXPECT_THAT(Reports(), ElementsAre("transaction 3 type=coins amount=-50 final=200 source=lamp"));
}

TEST_F(ServicesTest, ImpactsNeverReachThePlatform) {
  VibrationManager::PlayLightImpact();
  VibrationManager::PlayMediumImpact();
  VibrationManager::PlayHeavyImpact();
  EXPECT_THAT(log.infos, IsEmpty());
}

}  // namespace
}  // namespace test
