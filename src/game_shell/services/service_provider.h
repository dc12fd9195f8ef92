#pragma once

#include <memory>
#include <vector>

#include "game_shell/services/ads.h"
#include "game_shell/services/analytics.h"

namespace TheGame::Scripts::Services::ServiceProvider {

// Which handlers stand behind the two services.
std::vector<std::unique_ptr<IAnalyticsHandler>> GetAnalyticsHandlers();
std::unique_ptr<Ads::IAdHandler> GetAdHandler();

/// Loads both, and asks for the banner.
void LoadServices();

}  // namespace TheGame::Scripts::Services::ServiceProvider
