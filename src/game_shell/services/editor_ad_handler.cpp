/*
 * Clones popup templates in place of adverts and turns button clicks into the callbacks' results.
 * Load has to run first, because the Show methods dereference the templates it fetches. The popups
 * are kept across scene changes: the interstitial and rewarded ones go when clicked, the banner
 * when HideBanner is called.
 */
#include "game_shell/services/editor_ad_handler.h"

#include "game/constants/resources_path.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace TheGame::Scripts::Services::Ads::EditorAd {

using namespace platform;

namespace {

constexpr int adSortingOrder = 100;

void CloseOnClick(Ref<SceneObject> popup, std::size_t buttonIndex, std::function<void()> then) {
  popup->GetAllInChildren<Button>().at(buttonIndex)->AddClickListener([popup, then = std::move(then)] {
    Scene::Destroy(popup);
    if (then) then();
  });
}

}  // namespace

void EditorAdHandler::Load() {
  Log::Info("EditorAdHandler - Load");
  interAdPopupPrefab = Resources::LoadTemplate(ResourcesPath::FakeInterAdPopup);
  bannerAdPopupPrefab = Resources::LoadTemplate(ResourcesPath::FakeBannerAdPopup);
  rewardAdPopupPrefab = Resources::LoadTemplate(ResourcesPath::FakeRewardAdPopup);
}

SceneObject& EditorAdHandler::Instantiate(const SceneObject& prefab) {
  SceneObject& popup = Scene::Clone(prefab);
  popup.Get<Canvas>()->SetSortingOrder(adSortingOrder);
  Scene::KeepAcrossScenes(popup);
  return popup;
}

void EditorAdHandler::ShowInter(InterClosedCallback interClosedCallback) {
  interAdPopup = Instantiate(*interAdPopupPrefab);
  CloseOnClick(interAdPopup, 0, std::move(interClosedCallback));
}

void EditorAdHandler::ShowRewarded(RewardedCallback rewardedCallback) {
  rewardAdPopup = Instantiate(*rewardAdPopupPrefab);
  for (const bool watched : {false, true}) {
    // Button 0 reports false and button 1 reports true. Each listener holds its own copy of the
    // callback, since either button may be the one clicked.
    CloseOnClick(rewardAdPopup, watched ? 1 : 0, [rewardedCallback, watched] {
      if (rewardedCallback) rewardedCallback(watched);
    });
  }
}

void EditorAdHandler::ShowBanner() {
  // A repeated request keeps the banner that is already there.
  if (!bannerAdPopup) bannerAdPopup = Instantiate(*bannerAdPopupPrefab);
}

// Emptying the member in the same step lets the next ShowBanner make a new banner.
void EditorAdHandler::HideBanner() { Scene::Destroy(std::exchange(bannerAdPopup, {})); }

}  // namespace TheGame::Scripts::Services::Ads::EditorAd
