/*
 * Translates level reports, events, currency transactions and remote settings into calls on the
 * platform's publisher. The free functions hand their arguments straight on, except the purchase
 * overload, which first rewrites a price as a negative amount. The class at the end connects the
 * three level reports to the analytics service through IAnalyticsHandler.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game_shell/services/analytics.h"
#include "platform/services/publisher.h"

/// The only place where the game speaks to the publisher's service.
namespace VimblyHelper::VimblyWrapper {

inline void SendLevelStart(int levelNo) { platform::Publisher::ReportLevelStarted(levelNo); }
inline void SendLevelComplete(int levelNo) { platform::Publisher::ReportLevelCompleted(levelNo); }
inline void SendLevelFailed(int levelNo) { platform::Publisher::ReportLevelFailed(levelNo); }
inline void SendEvent(std::string_view type, int level) { platform::Publisher::ReportEvent(type, level); }

inline void SendTransaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                            std::string_view source) {
  platform::Publisher::ReportTransaction(type, level, amount, finalAmount, source);
}

/// A purchase.
inline void SendTransaction(std::string_view currencyType, std::string_view itemName, int price, int remainingCurrency,
                            int level) {
  // The price is widened to 64 bits before it is negated, so no int can overflow here. A price of
  // 30 that leaves 70 is reported as amount -30 and final amount 70, with the item's name as the
  // source. The int in second place selects the overload above, so this does not call itself.
  SendTransaction(currencyType, level, -std::int64_t{price}, remainingCurrency, itemName);
}

inline std::string GetRemoteString(std::string_view key, std::string_view defaultValue) {
  return platform::Publisher::RemoteString(key, defaultValue);
}
inline int GetRemoteInt(std::string_view key, int defaultValue) {
  return platform::Publisher::RemoteInt(key, defaultValue);
}
inline std::int64_t GetRemoteLong(std::string_view key, std::int64_t defaultValue) {
  return platform::Publisher::RemoteLong(key, defaultValue);
}

}  // namespace VimblyHelper::VimblyWrapper

class VimblyAnalyticsHandler final : public TheGame::Scripts::Services::IAnalyticsHandler {
 public:
  // Nothing to prepare, as the wrapper's functions keep no state.
  void Load() override {}
  void SendLevelComplete(int levelNo) override { VimblyHelper::VimblyWrapper::SendLevelComplete(levelNo); }
  void SendLevelFailed(int levelNo) override { VimblyHelper::VimblyWrapper::SendLevelFailed(levelNo); }
  void SendLevelStarted(int levelNo) override { VimblyHelper::VimblyWrapper::SendLevelStart(levelNo); }
};
