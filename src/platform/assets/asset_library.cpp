/*
 * Reads asset files and keeps parsed documents, templates and shared assets by path, so that later
 * requests get the same ones. Template and SharedAsset list an entry before its content is
 * complete, so a reference back to a file that is still loading finds the entry instead of loading
 * it again without end. If loading fails, the entries added since it began are dropped and the
 * error goes on to the caller.
 */
#include "platform/assets/asset_library.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/assets/tree_builder.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Reading a file recurses as deep as the file nests.
constexpr int deepestNesting = 100;

fs::path FileOf(std::string_view path, std::string_view extension) {
  return Engine::Current().GetFolders().assets / fmt::format("{}{}", path, extension);
}

// Joining a path that has a root would replace the assets folder, and ".." would climb out of it.
// Whole parts are compared, so a name such as "a..b" is allowed.
bool StaysInside(std::string_view path) {
  const fs::path parts(path);
  return !parts.has_root_path() && path.find('\0') == std::string_view::npos &&
         std::find(parts.begin(), parts.end(), "..") == parts.end();
}

Json Parse(const std::string& text, std::string_view path) {
  // One set for each object still open, the innermost last. So {"a": {"a": 1}} passes, while {"a":
  // 1, "a": 2} is refused.
  std::vector<std::set<std::string>> keysOfOpenObjects;
  const auto check = [&](int depth, Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    if (depth > deepestNesting) throw AssetError(fmt::format("{}.json: nested too deeply", path));
    if (event == Event::object_start) keysOfOpenObjects.emplace_back();
    if (event == Event::object_end) keysOfOpenObjects.pop_back();
    if (event == Event::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
      throw AssetError(fmt::format("{}.json: an object has the key {} twice", path, parsed.dump()));
    }
    // False would make the parser discard the value.
    return true;
  };
  try {
    return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // Without a space in the message, npos + 1 wraps to 0 and the whole message is kept.
    throw AssetError(fmt::format("{}.json: {}", path, message.substr(message.find(' ') + 1)));  // Less the error's id.
  }
}

}  // namespace

std::optional<std::string> AssetLibrary::WhyUnreadable(std::string_view path, std::string_view extension) const {
  // A parsed document is served from memory, so its file is not looked for again.
  if (extension == ".json" && documents.contains(path)) return {};
  if (!StaysInside(path)) return fmt::format("the path \"{}\" leaves the assets folder", path);
  std::error_code error;
  // The overload with an error code does not throw, so a failed lookup counts as a missing asset.
  if (!fs::is_regular_file(FileOf(path, extension), error))
    return fmt::format("there is no asset {}{}", path, extension);
  return {};
}

std::string AssetLibrary::Text(std::string_view path, std::string_view extension) const {
  if (const auto problem = WhyUnreadable(path, extension)) throw AssetError(*problem);
  const std::ifstream file(FileOf(path, extension), std::ios::binary);
  if (!file) throw AssetError(fmt::format("{}{}: cannot be read", path, extension));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

JsonNode AssetLibrary::Document(std::string_view path) {
  auto document = documents.find(path);
  if (document == documents.end()) {
    // Parsing comes before the insertion, so a faulty file leaves nothing behind and is read again
    // next time. Documents are never erased, which keeps the pointers inside nodes valid as long
    // as the library lives.
    document = documents.emplace(path, std::make_shared<const Json>(Parse(Text(path, ".json"), path))).first;
  }
  return {*document->second, path};
}

SceneObject& AssetLibrary::Template(std::string_view path) {
  if (const Entry* entry = Find(path, /*isTemplate=*/true)) return *entry->root;

  // It is listed before its fields are read, so that templates may refer to themselves and to each other.
  TreeBuilder builder(path);
  const std::size_t index = entries.size();
  entries.push_back({std::string(path), builder.Root()});
  try {
    return builder.Finish();
  } catch (...) {
    ForgetFrom(index);
    throw;
  }
}

std::shared_ptr<Asset> AssetLibrary::SharedAsset(std::string_view path) {
  const JsonNode document = Document(path);
  if (const Entry* entry = Find(path, /*isTemplate=*/false)) {
    // An entry without its asset is still being loaded further up the call stack. Unlike a
    // template, it has nothing to hand out yet.
    if (!entry->asset) document.Fail("the asset refers to itself");
    return entry->asset;
  }
  if (!document.Has("type")) document.Fail("expected an asset with a \"type\"");

  const std::size_t index = entries.size();
  entries.push_back({std::string(path)});
  try {
    const std::shared_ptr<Asset> asset = document.LoadAsset(TypeOf<Asset>());
    asset->name = path;
    // Goes by index, because assets loaded on the way may have made `entries` reallocate.
    return entries[index].asset = asset;
  } catch (...) {
    ForgetFrom(index);
    throw;
  }
}

const AssetLibrary::Entry* AssetLibrary::Find(std::string_view path, bool isTemplate) const {
  const auto entry = std::ranges::find_if(entries, [&](const Entry& candidate) {
    // An asset is told by a root that was never set, not merely by an empty reference. A template
    // whose root has been destroyed is therefore not taken for an asset, and Template builds it
    // anew.
    return candidate.path == path &&
           (isTemplate ? static_cast<bool>(candidate.root) : candidate.root.Id() == ObjectId());
  });
  return entry == entries.end() ? nullptr : &*entry;
}

/// Whatever was loaded on behalf of a faulty file may refer back to it, and goes with it.
void AssetLibrary::ForgetFrom(std::size_t first) {
  for (; entries.size() > first; entries.pop_back()) Scene::DestroyNow(entries.back().root);
}

}  // namespace platform
