#pragma once

#include "game_shell/services/ads.h"
#include "platform/scene/scene_object.h"

namespace TheGame::Scripts::Services::Ads::EditorAd {

/// Shows popups in place of adverts, for trying out where adverts would go.
class EditorAdHandler final : public IAdHandler {
 public:
  void Load() override;
  bool IsShowingAd() override { return false; }
  void ShowInter(InterClosedCallback interClosedCallback) override;
  /// The popup's first button skips the advert, its second watches it.
  void ShowRewarded(RewardedCallback rewardedCallback) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  static platform::SceneObject& Instantiate(const platform::SceneObject& prefab);

  platform::Ref<platform::SceneObject> interAdPopupPrefab;
  platform::Ref<platform::SceneObject> bannerAdPopupPrefab;
  platform::Ref<platform::SceneObject> rewardAdPopupPrefab;
  platform::Ref<platform::SceneObject> interAdPopup;
  platform::Ref<platform::SceneObject> bannerAdPopup;
  platform::Ref<platform::SceneObject> rewardAdPopup;
};

}  // namespace TheGame::Scripts::Services::Ads::EditorAd
