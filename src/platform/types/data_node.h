#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Asset;
class Object;
class TypeInfo;

/// A fault in an asset file. The message names the file and the place in it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of an asset file, as a type's description sees it. Asking for the wrong kind throws AssetError.
class DataNode {
 public:
  virtual ~DataNode() = default;

  virtual bool IsNull() const = 0;
  virtual bool IsString() const = 0;

  virtual bool Bool() const = 0;
  virtual std::int64_t Integer(std::int64_t min, std::int64_t max) const = 0;
  virtual double Number() const = 0;
  virtual const std::string& String() const = 0;

  /// The elements of a list.
  virtual std::size_t Size() const = 0;
  virtual std::unique_ptr<DataNode> At(std::size_t index) const = 0;

  /// The members of an object, in the file's order.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::unique_ptr<DataNode> Member(const std::string& key) const = 0;

  /// The scene object that this text names, or its first behaviour that `fits`. `what` words the error.
  virtual Object& Target(bool (*fits)(const Object&), const std::type_info& what) const = 0;

  /// The asset at this resource path, or the one written here in place: of its "type", or else of type `expected`.
  virtual std::shared_ptr<Asset> LoadAsset(const TypeInfo& expected) const = 0;

  [[noreturn]] void Fail(std::string_view problem) const { throw AssetError(Locate(problem)); }

 private:
  /// The problem, preceded by the file and the place.
  virtual std::string Locate(std::string_view problem) const = 0;
};

}  // namespace platform
