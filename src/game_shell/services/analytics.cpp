/*
 * Sends each level report to a list of handlers held in one engine service, which is built and
 * loaded by Load or by the first report, whichever comes first.
 */
#include "game_shell/services/analytics.h"

#include "game_shell/services/service_provider.h"
#include "platform/scene/engine.h"

namespace TheGame::Scripts::Services::AnalyticsService {
namespace {

struct Loaded final : platform::Service {
  Loaded() {
    for (const auto& handler : handlers) handler->Load();
  }

  std::vector<std::unique_ptr<IAnalyticsHandler>> handlers = ServiceProvider::GetAnalyticsHandlers();
};

// The report is a pointer to a member function, so one loop serves all three kinds. The call is
// still virtual and reaches each handler's own override.
void Send(void (IAnalyticsHandler::*report)(int), int levelNo) {
  for (const auto& handler : platform::Engine::Get<Loaded>().handlers) (*handler.*report)(levelNo);
}

}  // namespace

void Load() { platform::Engine::Get<Loaded>(); }
void SendLevelStarted(int levelNo) { Send(&IAnalyticsHandler::SendLevelStarted, levelNo); }
void SendLevelComplete(int levelNo) { Send(&IAnalyticsHandler::SendLevelComplete, levelNo); }
void SendLevelFailed(int levelNo) { Send(&IAnalyticsHandler::SendLevelFailed, levelNo); }

}  // namespace TheGame::Scripts::Services::AnalyticsService
