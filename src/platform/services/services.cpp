/*
 * Turns each report and haptic pulse into one line of the log. The three level reports go through
 * ReportEvent and so share its format, while the remote reads ignore their key.
 */
#include "platform/core/log.h"
#include "platform/services/haptics.h"
#include "platform/services/publisher.h"

namespace platform {

void Haptics::Play(Impact impact) {
  Log::Info("haptics: {}", impact == Impact::Light ? "light" : impact == Impact::Medium ? "medium" : "heavy");
}

void Publisher::ReportLevelStarted(int level) { ReportEvent("level_started", level); }
void Publisher::ReportLevelCompleted(int level) { ReportEvent("level_completed", level); }
void Publisher::ReportLevelFailed(int level) { ReportEvent("level_failed", level); }
void Publisher::ReportEvent(std::string_view name, int level) { Log::Info("analytics: {} {}", name, level); }

void Publisher::ReportTransaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                                  std::string_view source) {
  // A call with "spend", 7, 50, 120 and "shop" logs "analytics: transaction 7 type=spend amount=50
  // final=120 source=shop".
  Log::Info("analytics: transaction {} type={} amount={} final={} source={}", level, type, amount, finalAmount, source);
}

std::string Publisher::RemoteString(std::string_view, std::string_view defaultValue) {
  // Copied, so the result does not depend on how long the caller's text lives.
  return std::string(defaultValue);
}
int Publisher::RemoteInt(std::string_view, int defaultValue) { return defaultValue; }
std::int64_t Publisher::RemoteLong(std::string_view, std::int64_t defaultValue) { return defaultValue; }

}  // namespace platform
