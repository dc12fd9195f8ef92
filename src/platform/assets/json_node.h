#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/scene_object.h"
#include "platform/types/data_node.h"

namespace platform {

using Json = nlohmann::ordered_json;

/// A value in a parsed asset file, with what is needed to word an error and to follow a reference.
/// Private to the platform.
class JsonNode final : public DataNode {
 public:
  /// The whole of a file. The document must outlive every node made from this one.
  JsonNode(const Json& document, std::string_view path);

  bool IsNull() const override;
  bool IsString() const override;
  bool Bool() const override;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const override;
  double Number() const override;
  const std::string& String() const override;
  std::size_t Size() const override;
  std::unique_ptr<DataNode> At(std::size_t index) const override;
  std::vector<std::string> Keys() const override;
  std::unique_ptr<DataNode> Member(const std::string& key) const override;
  Object& Target(bool (*fits)(const Object&), const std::type_info& what) const override;
  std::shared_ptr<Asset> LoadAsset(const TypeInfo& expected) const override;

  bool Has(const std::string& key) const;
  JsonNode operator[](const std::string& key) const;
  JsonNode operator[](std::size_t index) const;

  /// This value as the only member of an object; "a.b" nests it twice. An empty key changes nothing.
  JsonNode Under(std::string_view dottedKey) const;

  /// The same object, not listing `key`, which the caller has dealt with.
  JsonNode Without(std::string_view key) const;

  /// The path of an existing asset file.
  const std::string& ResourcePath() const;

  /// The registered type of that name, which this node names or stands for.
  const TypeInfo& FindType(const std::string& name) const;

  /// Runs a hook of the type that this node describes, and blames the node for its failure.
  template <class Hook>
  void Blame(const Hook& hook) const {
    try {
      hook();
    } catch (const AssetError&) {
      throw;
    } catch (const std::exception& failure) {
      Fail(failure.what());
    }
  }

  Ref<SceneObject> fileRoot;  ///< What the file's own root became.
  Ref<SceneObject> carrier;   ///< The object of the behaviour being read.

 private:
  std::string Locate(std::string_view problem) const override;
  void Expect(bool isOfKind, std::string_view kind) const;
  SceneObject& TargetObject() const;

  const Json* value;
  std::string place;
  std::string wrappingKey;
  std::string_view hiddenKey;
};

}  // namespace platform
