/*
 * Picks the handlers that the advert and analytics services ask for on first use, and starts both
 * services.
 */
#include "game_shell/services/service_provider.h"

#include "game_shell/services/vimbly.h"

namespace TheGame::Scripts::Services::ServiceProvider {

std::vector<std::unique_ptr<IAnalyticsHandler>> GetAnalyticsHandlers() {
  std::vector<std::unique_ptr<IAnalyticsHandler>> handlers;
  handlers.push_back(std::make_unique<VimblyAnalyticsHandler>());
  return handlers;
}

std::unique_ptr<Ads::IAdHandler> GetAdHandler() { return std::make_unique<Ads::CPITestAdHandler>(); }

void LoadServices() {
  AnalyticsService::Load();
  Ads::AdService::Load();
  // The handler chosen above ignores this request, so no banner appears until GetAdHandler returns
  // another kind.
  Ads::AdService::ShowBanner();
}

}  // namespace TheGame::Scripts::Services::ServiceProvider
