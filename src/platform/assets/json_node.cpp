/*
 * Gives access to one value of a parsed JSON document, together with its place in the file for
 * error messages. Nodes are light copies that point into the document; stepping to an element or a
 * member copies the node and moves the pointer. A node with a wrapping key stands for an object
 * that is not in the document and has the value as its only member. Texts can also be followed as
 * references, to objects in the file's tree, to templates or to shared assets.
 */
#include "platform/assets/json_node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_library.h"
#include "platform/core/type_name.h"

namespace platform {

JsonNode::JsonNode(const Json& document, std::string_view path)
    : value(&document), place(fmt::format("{}.json: ", path)) {}

std::string JsonNode::Locate(std::string_view problem) const {
  // The place of a whole file already ends in a separator. Deeper down one is added, as in
  // "menu.json: /items/2: expected a number".
  return fmt::format("{}{}{}", place, place.ends_with(": ") ? "" : ": ", problem);
}

void JsonNode::Expect(bool isOfKind, std::string_view kind) const {
  // A wrapped node stands for an object, so it is refused as any plain value, whatever it wraps.
  if (!isOfKind || !wrappingKey.empty()) Fail(fmt::format("expected {}", kind));
}

bool JsonNode::IsNull() const { return wrappingKey.empty() && value->is_null(); }
bool JsonNode::IsString() const { return wrappingKey.empty() && value->is_string(); }

bool JsonNode::Bool() const {
  Expect(value->is_boolean(), "true or false");
  return value->get<bool>();
}

std::int64_t JsonNode::Integer(std::int64_t min, std::int64_t max) const {
  Expect(value->is_number_integer(), "a whole number");
  const auto number = value->get<std::int64_t>();
  // An unsigned number too large for 64 signed bits comes out negative: 18446744073709551615
  // becomes -1, which the range alone might let through.
  const bool wrapped = value->is_number_unsigned() && number < 0;
  if (wrapped || number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
  return number;
}

double JsonNode::Number() const {
  Expect(value->is_number(), "a number");
  return value->get<double>();
}

const std::string& JsonNode::String() const {
  Expect(value->is_string(), "a text");
  return value->get_ref<const std::string&>();
}

std::size_t JsonNode::Size() const {
  Expect(value->is_array(), "a list");
  return value->size();
}

JsonNode JsonNode::operator[](std::size_t index) const {
  if (index >= Size()) Fail("the list is too short");
  JsonNode element = *this;
  element.value = &(*value)[index];
  element.place += '/' + std::to_string(index);
  return element;
}

std::unique_ptr<DataNode> JsonNode::At(std::size_t index) const { return std::make_unique<JsonNode>((*this)[index]); }

std::vector<std::string> JsonNode::Keys() const {
  // A wrapped node lists its one key, or nothing if that key is the hidden one.
  if (!wrappingKey.empty()) return Has(std::string(hiddenKey)) ? std::vector<std::string>() : std::vector{wrappingKey};
  Expect(value->is_object(), "an object");
  std::vector<std::string> keys;
  for (const auto& member : value->get_ref<const Json::object_t&>()) {
    if (hiddenKey.empty() || member.first != hiddenKey) keys.push_back(member.first);
  }
  return keys;
}

// Ignores the hidden key, which is left out of the listing only and can still be read.
bool JsonNode::Has(const std::string& key) const {
  return wrappingKey.empty() ? value->is_object() && value->contains(key) : wrappingKey == key;
}

JsonNode JsonNode::operator[](const std::string& key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  // The hidden key concerns this object alone. If it were passed on, a nested object would not
  // list its own member of that name.
  JsonNode member = Without({});
  // Under a wrapping key there is nothing to step into: the value and place stay, and only the
  // wrapping is taken off.
  if (wrappingKey.empty()) {
    member.value = &(*value)[key];
    member.place += '/' + key;
  }
  member.wrappingKey.clear();
  return member;
}

std::unique_ptr<DataNode> JsonNode::Member(const std::string& key) const {
  const std::size_t dot = key.find('.');
  // The whole dotted key is looked up, and what follows the first dot becomes the wrapping. A
  // file's "size.x": 3 is thus reached by Member("size.x") and then Member("x"), as if it were
  // nested.
  return std::make_unique<JsonNode>((*this)[key].Under(dot == std::string::npos ? "" : key.substr(dot + 1)));
}

JsonNode JsonNode::Under(std::string_view dottedKey) const {
  JsonNode wrapped = *this;
  wrapped.wrappingKey = dottedKey;
  return wrapped;
}

JsonNode JsonNode::Without(std::string_view key) const {
  JsonNode rest = *this;
  // Kept as a view, so the text of `key` must outlive the node and its copies.
  rest.hiddenKey = key;
  return rest;
}

const std::string& JsonNode::ResourcePath() const {
  if (const auto problem = AssetLibrary::Get().WhyUnreadable(String())) Fail(*problem);
  return String();
}

const TypeInfo& JsonNode::FindType(const std::string& name) const {
  const TypeInfo* type = Types::Find(name);
  if (!type) Fail(fmt::format("there is no type \"{}\"", name));
  return *type;
}

SceneObject& JsonNode::TargetObject() const {
  std::string_view path = String();
  if (path.starts_with('@')) {
    if (const auto problem = AssetLibrary::Get().WhyUnreadable(path.substr(1))) Fail(*problem);
    return AssetLibrary::Get().Template(path.substr(1));
  }

  // A leading dot starts at the object whose behaviour is being read, anything else at the root of
  // the file. "../door/handle" goes to the carrier's parent, then to its "door" and on to
  // "handle".
  const Ref<SceneObject> start = path.starts_with('.') ? carrier : fileRoot;
  Ref<Transform> at = start ? &start->GetTransform() : nullptr;
  while (at && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, so the length is capped at what is left.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      at = at->Parent();
    } else if (step != "." && !step.empty()) {
      at = at->Find(step);
    }
  }
  if (!at) Fail(fmt::format("there is no object \"{}\"", String()));
  return at->GetObject();
}

// The object itself takes precedence over its behaviours, of which the first that fits is taken.
Object& JsonNode::Target(bool (*fits)(const Object&), const std::type_info& what) const {
  SceneObject& object = TargetObject();
  if (fits(object)) return object;
  for (const Ref<Behaviour> behaviour : object.GetAll<Behaviour>()) {
    if (fits(*behaviour)) return *behaviour;
  }
  Fail(fmt::format("\"{}\" has no {}", String(), SimpleTypeName(what)));
}

std::shared_ptr<Asset> JsonNode::LoadAsset(const TypeInfo& expected) const {
  // A text names a shared asset, the same for all who refer to it. An object written in place
  // makes a new asset with each call.
  if (IsString()) return AssetLibrary::Get().SharedAsset(ResourcePath());

  // FindType is called on the "type" member, so an unknown name is reported at that place.
  const TypeInfo& type = Has("type") ? (*this)["type"].FindType((*this)["type"].String()) : expected;
  const std::shared_ptr<Creatable> made = type.create ? type.create() : nullptr;
  auto asset = std::dynamic_pointer_cast<Asset>(made);
  // Reached both by a type that cannot be created and by one that is no asset.
  if (!asset) Fail(fmt::format("cannot make an asset of type {}", type.name));
  // The cast to void* yields the address of the complete object, whichever base the pointer has.
  // "type" is hidden because it has been dealt with and is no field.
  type.Read({dynamic_cast<void*>(asset.get()), &type}, Without("type"));
  Blame([&] { asset->OnValidate(); });
  return asset;
}

}  // namespace platform
