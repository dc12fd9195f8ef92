#include "platform/storage/preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace platform::Preferences {
namespace {

using nlohmann::json;

bool IsInt(const json& value) {
  using Limits = std::numeric_limits<int>;
  return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

struct Store final : Service {
  Store() {
    try {
      if (std::filesystem::exists(file)) values = Parse(ReadFile(file));
    } catch (const std::exception& failure) {
      Log::Error("{} is unreadable, so the defaults apply: {}", file.string(), failure.what());
    }
  }

  static json Parse(const std::string& text) {
    json read = json::parse(text);
    if (!read.is_object()) throw std::runtime_error("it is no JSON object");
    for (const json& value : read) {
      if (value.is_structured()) throw std::runtime_error("it is not flat");
    }
    return read;
  }

  const std::filesystem::path file = Engine::Current().GetFolders().data / "preferences.json";
  json values = json::object();
};

json& Values() { return Engine::Get<Store>().values; }

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto entry = Values().find(key);
  return entry != Values().end() && IsInt(*entry) ? entry->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto entry = Values().find(key);
  return entry != Values().end() && entry->is_string() ? entry->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }
void SetString(std::string_view key, std::string_view value) { Values()[std::string(key)] = value; }

void Save() {
  const Store& store = Engine::Get<Store>();
  ReplaceFile(store.file, store.values.dump(2) + '\n', store.file.string() + ".tmp");
}

}  // namespace platform::Preferences
