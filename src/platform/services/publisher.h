#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Stands in for the publisher's analytics and remote configuration. It sends nothing anywhere: a report is a line in
/// the log, such as "analytics: level_started 7", and every read gives its default.
namespace platform::Publisher {

void ReportLevelStarted(int level);
void ReportLevelCompleted(int level);
void ReportLevelFailed(int level);
void ReportEvent(std::string_view name, int level);
void ReportTransaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                       std::string_view source);

std::string RemoteString(std::string_view key, std::string_view defaultValue);
int RemoteInt(std::string_view key, int defaultValue);
std::int64_t RemoteLong(std::string_view key, std::int64_t defaultValue);

}  // namespace platform::Publisher
