#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/json_node.h"
#include "platform/scene/engine.h"

namespace platform {

/// Reads the assets folder and keeps what it has read. Every fault throws AssetError. Private to the platform.
class AssetLibrary final : public Service {
 public:
  static AssetLibrary& Get() { return Engine::Get<AssetLibrary>(); }

  /// Nothing when the path names a file inside the assets folder.
  std::optional<std::string> WhyUnreadable(std::string_view path, std::string_view extension = ".json") const;

  std::string Text(std::string_view path, std::string_view extension) const;
  JsonNode Document(std::string_view path);
  SceneObject& Template(std::string_view path);
  std::shared_ptr<Asset> SharedAsset(std::string_view path);

 private:
  struct Entry {
    std::string path;
    Ref<SceneObject> root;
    std::shared_ptr<Asset> asset;
  };

  const Entry* Find(std::string_view path, bool isTemplate) const;
  void ForgetFrom(std::size_t first);

  std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents;
  std::vector<Entry> entries;  // In the order in which their loading began.
};

}  // namespace platform
