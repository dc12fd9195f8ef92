/*
 * Passes advert requests on to one handler and keeps the flag that holds back banners and
 * interstitials. Handler and flag live in a single service reached through State(), so whichever
 * call comes first builds and loads them. Rewarded adverts ignore the flag. The two handlers at
 * the end run the callback before their Show call returns, so a caller must be ready for its
 * callback to fire at once.
 */
#include "game_shell/services/ads.h"

#include "game_shell/player_data.h"
#include "game_shell/services/service_provider.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace TheGame::Scripts::Services::Ads {

namespace Log = platform::Log;

namespace {

struct Loaded final : platform::Service {
  Loaded() { handler->Load(); }

  // Read from the player data once. After that RemoveAds updates this copy and the saved value
  // together.
  bool adsRemoved = PelkoGame::PlayerData::AdsRemoved();
  std::unique_ptr<IAdHandler> handler = ServiceProvider::GetAdHandler();
};

Loaded& State() { return platform::Engine::Get<Loaded>(); }

}  // namespace

void AdService::Load() { State(); }

void AdService::ShowBanner() {
  if (!State().adsRemoved) State().handler->ShowBanner();
}

void AdService::HideBanner() { State().handler->HideBanner(); }

void AdService::ShowInter(IAdHandler::InterClosedCallback interClosedCallback) {
  if (!State().adsRemoved) State().handler->ShowInter(std::move(interClosedCallback));
}

void AdService::ShowRewarded(IAdHandler::RewardedCallback rewardedCallback) {
  State().handler->ShowRewarded(std::move(rewardedCallback));
}

bool AdService::IsShowingAd() { return State().handler->IsShowingAd(); }

void AdService::RemoveAds() {
  // The flag only stops later requests, so a banner that is already up has to be hidden
  // separately.
  HideBanner();
  State().adsRemoved = true;
  PelkoGame::PlayerData::SetAdsRemoved(true);
  PelkoGame::PlayerData::Save();
}

void CPITestAdHandler::ShowInter(InterClosedCallback interClosedCallback) {
  // Calling an empty std::function throws, hence the test.
  if (interClosedCallback) interClosedCallback();
}

void CPITestAdHandler::ShowRewarded(RewardedCallback rewardedCallback) {
  if (rewardedCallback) rewardedCallback(true);
}

void AdEditorLogHandler::Load() { Log::Info("AdEditor - Load"); }

void AdEditorLogHandler::ShowInter(InterClosedCallback interClosedCallback) {
  Log::Info("AdEditor - ShowInter");
  CPITestAdHandler::ShowInter(std::move(interClosedCallback));
}

void AdEditorLogHandler::ShowRewarded(RewardedCallback rewardedCallback) {
  Log::Info("AdEditor - ShowRewarded");
  CPITestAdHandler::ShowRewarded(std::move(rewardedCallback));
}

void AdEditorLogHandler::ShowBanner() { Log::Info("ShowBanner"); }
void AdEditorLogHandler::HideBanner() { Log::Info("HideBanner"); }

}  // namespace TheGame::Scripts::Services::Ads
