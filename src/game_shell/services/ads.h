#pragma once

#include <functional>

namespace TheGame::Scripts::Services::Ads {

/// A callback may be empty.
class IAdHandler {
 public:
  using InterClosedCallback = std::function<void()>;
  using RewardedCallback = std::function<void(bool watched)>;

  virtual ~IAdHandler() = default;

  virtual void Load() = 0;
  virtual bool IsShowingAd() = 0;
  virtual void ShowInter(InterClosedCallback interClosedCallback) = 0;
  virtual void ShowRewarded(RewardedCallback rewardedCallback) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

/// Passes requests to ServiceProvider's handler, which is made and loaded on first use. Once adverts are removed there
/// is no banner and no interstitial, and an interstitial's callback is not called.
namespace AdService {
void Load();
void ShowBanner();
void HideBanner();
void ShowInter(IAdHandler::InterClosedCallback interClosedCallback);
void ShowRewarded(IAdHandler::RewardedCallback rewardedCallback);
bool IsShowingAd();
/// For good: it is saved at once.
void RemoveAds();
}  // namespace AdService

/// Shows nothing, and reports every advert as over and watched at once.
class CPITestAdHandler : public IAdHandler {
 public:
  void Load() override {}
  bool IsShowingAd() override { return false; }
  void ShowInter(InterClosedCallback interClosedCallback) override;
  void ShowRewarded(RewardedCallback rewardedCallback) override;
  void ShowBanner() override {}
  void HideBanner() override {}
};

/// The same, with a line in the log for each request.
class AdEditorLogHandler final : public CPITestAdHandler {
 public:
  void Load() override;
  void ShowInter(InterClosedCallback interClosedCallback) override;
  void ShowRewarded(RewardedCallback rewardedCallback) override;
  void ShowBanner() override;
  void HideBanner() override;
};

}  // namespace TheGame::Scripts::Services::Ads
