/*
 * Holds the settings as one JSON object in memory, which the getters and setters share through
 * `Values` and which only `Write` puts on disk. `Store` fills it when it is constructed, by
 * running the file's text through `Salvage`. If that meets a fault, the old file is moved aside
 * first and the members that were read are then written to a new one. The order matters: once the
 * move has failed, `notSaved` makes every later `Write` throw.
 */
#include "platform/storage/preferences.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace platform::Preferences {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Compares as double, which holds both limits of int exactly. 2147483648 is thus refused instead
// of wrapping round, and 3.0 is refused because the parser reads it as a float.
bool IsInt(const json& value) {
  using Limits = std::numeric_limits<int>;
  return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

/// Takes the flat members of a JSON object as far as the text can be read, up to a NUL byte, the first of a member
/// given twice, and names the first fault it meets. The parse keeps its own stack, so no depth of nesting overflows
/// this one.
class Salvage final : public nlohmann::json_sax<json> {
 public:
  static Salvage Read(std::string_view text) {
    Salvage salvage;
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
      salvage.fault =
          fmt::format("a NUL byte stands at byte {} of {}, and what follows it is not read", nul, text.size());
      text = text.substr(0, nul);
    }
    json::sax_parse(text.begin(), text.end(), &salvage);
    // Text such as `[1]` parses without error but has no members to take. An empty text has
    // already set a parse error, which stays.
    if (!salvage.isObject && !salvage.fault) salvage.fault = "it is no JSON object";
    return salvage;
  }

  json members = json::object();
  std::optional<std::string> fault;

  bool null() override { return Take(nullptr); }
  bool boolean(bool value) override { return Take(value); }
  bool number_integer(number_integer_t value) override { return Take(value); }
  bool number_unsigned(number_unsigned_t value) override { return Take(value); }
  bool number_float(number_float_t value, const string_t&) override { return Take(value); }
  bool string(string_t& value) override { return Take(value); }
  bool binary(binary_t&) override { return true; }  // JSON text holds none.
  bool start_object(std::size_t) override {
    // Only the outermost value counts. In `[{"a": 1}]` the object starts at depth 1, so nothing in
    // it is taken.
    if (depth == 0) isObject = true;
    return Open();
  }
  bool key(string_t& name) override {
    // Names inside a nested value are passed over, so `member` and `repeated` go on describing the
    // outer member.
    if (depth != 1) return true;
    member = name;
    repeated = members.contains(member);
    if (repeated && !fault) fault = "the member \"" + member + "\" is given more than once, and only the first is read";
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    if (!fault) fault = error.what();
    // Ends the parse; the members taken before the error stay.
    return false;
  }

 private:
  // Values deeper than the outer object are dropped here. `{"a": 1, "b": [2], "a": 3}` leaves only
  // a = 1, and the fault names b, which comes first.
  bool Take(json value) {
    if (InMember()) members[member] = std::move(value);
    return true;
  }
  bool Open() {
    // Tested before the depth rises, so the outermost object, still at depth 0, is no fault.
    if (InMember() && !fault) fault = "the member \"" + member + "\" is not flat";
    ++depth;
    return true;
  }
  bool Close() {
    --depth;
    return true;
  }
  bool InMember() const { return isObject && depth == 1 && !repeated; }

  bool isObject = false;
  bool repeated = false;  // The member read last.
  int depth = 0;
  std::string member;
};

struct Store final : Service {
  Store() {
    std::error_code unknown;
    // Does not follow links, so a link that leads nowhere still counts as a file that is there. A
    // missing file is no fault and leaves the settings empty.
    if (fs::symlink_status(file, unknown).type() == fs::file_type::not_found) return;
    std::string fault;
    try {
      Salvage read = Salvage::Read(ReadFile(file, largestFile));
      // Taken before the fault is looked at, so that the salvaged members apply either way.
      values = std::move(read.members);
      if (!read.fault) return;
      fault = *read.fault;
    } catch (const std::exception& failure) {
      fault = failure.what();
    }
    // The file is the player's; what could not be read of it must outlast every save.
    try {
      RequireDataFolder();
      const fs::path aside = MoveAside(file);
      Log::Error("{} is unreadable, so it is kept as {}, and the {} members read from it apply: {}",
                 Log::Quoted{file.string()}, Log::Quoted{aside.string()}, values.size(), Log::Quoted{fault});
    } catch (const std::exception& failure) {
      notSaved =
          file.string() + " is unreadable and stays as it is, for it could not be moved aside: " + failure.what();
      Log::Error("{}; {}", Log::Quoted{notSaved}, Log::Quoted{fault});
      return;
    }
    // Until this succeeds, the salvaged members stand only in memory and in the file moved aside.
    // A failure leaves `notSaved` empty, so a later `Save` tries again.
    try {
      Write();
    } catch (const std::exception& failure) {
      Log::Error("The members read from the unreadable {} could not be saved: {}", Log::Quoted{file.string()},
                 Log::Quoted{failure.what()});
    }
  }

  void Write() const {
    RequireDataFolder();
    if (!notSaved.empty()) throw std::runtime_error(notSaved);
    // The text is complete before the file is touched: `dump` throws on a string that is not
    // UTF-8, and the old file then stays.
    ReplaceFile(file, values.dump(2) + '\n', file.string() + ".tmp");
  }

  const fs::path file = Engine::Current().GetFolders().data / "preferences.json";
  // Must start as an object: a default `json` is null and would be saved as `null`, which the next
  // start would call unreadable.
  json values = json::object();
  std::string notSaved;  // Why no save may replace the file.
};

json& Values() { return Engine::Get<Store>().values; }

}  // namespace

int GetInt(std::string_view key, int fallback) {
  // `find` adds nothing, so asking for an unknown key does not bring it into the next save.
  const auto entry = Values().find(key);
  return entry != Values().end() && IsInt(*entry) ? entry->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto entry = Values().find(key);
  return entry != Values().end() && entry->is_string() ? entry->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }
void SetString(std::string_view key, std::string_view value) { Values()[std::string(key)] = value; }

void Save() { Engine::Get<Store>().Write(); }

}  // namespace platform::Preferences
