#pragma once

#include "platform/core/log.h"

namespace TheGame::Scripts::Services {

class IAnalyticsHandler {
 public:
  virtual ~IAnalyticsHandler() = default;

  virtual void Load() = 0;
  virtual void SendLevelComplete(int levelNo) = 0;
  virtual void SendLevelFailed(int levelNo) = 0;
  virtual void SendLevelStarted(int levelNo) = 0;
};

/// Passes each report to every handler of ServiceProvider. They are made and loaded on first use.
namespace AnalyticsService {
void Load();
void SendLevelStarted(int levelNo);
void SendLevelComplete(int levelNo);
void SendLevelFailed(int levelNo);
}  // namespace AnalyticsService

/// Only logs.
class AnalyticsEditorHandler final : public IAnalyticsHandler {
 public:
  void Load() override { platform::Log::Info("AnalyticsEditor: Load"); }
  void SendLevelComplete(int levelNo) override { platform::Log::Info("AnalyticsEditor: Level Complete {0}", levelNo); }
  void SendLevelFailed(int levelNo) override { platform::Log::Info("AnalyticsEditor: Level Failed {0}", levelNo); }
  void SendLevelStarted(int levelNo) override { platform::Log::Info("AnalyticsEditor: Level Started {0}", levelNo); }
};

}  // namespace TheGame::Scripts::Services
