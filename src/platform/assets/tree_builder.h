#pragma once

#include <string>
#include <vector>

#include "platform/assets/json_node.h"

namespace platform {

/// Makes the dormant tree that a scene or template file describes, in two stages, because a field may refer to any
/// object of the tree. A tree that was not finished is destroyed with its builder. Private to the platform.
class TreeBuilder {
 public:
  /// Makes the objects and their behaviours, and runs the reset hooks.
  explicit TreeBuilder(std::string_view path);
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  ~TreeBuilder();

  Ref<SceneObject> Root() const { return root; }

  /// Applies the fields and runs the validation hooks.
  SceneObject& Finish();

 private:
  /// A behaviour, and fields that a file gives it.
  struct Mention {
    Ref<Behaviour> behaviour;
    JsonNode fields;
  };

  TreeBuilder() = default;

  SceneObject& BuildFile(const std::string& path, Transform* parent, bool isRect);
  SceneObject& Instantiate(const JsonNode& description, Transform* parent, bool isRect);
  void Apply(SceneObject& object, const JsonNode& description);
  void Override(SceneObject& object, const std::string& address, const JsonNode& value);
  Behaviour& FindOrAdd(SceneObject& object, const std::string& key, const JsonNode& fields);

  Ref<SceneObject> root;
  std::vector<std::string> openFiles;
  std::vector<Mention> additions;
  std::vector<Mention> assignments;
};

}  // namespace platform
