/*
 * Builds a tree of objects from a JSON description, following templates into further files. The
 * constructor recurses through BuildFile, Instantiate and Apply, which make objects and behaviours
 * at once but only queue the fields in `assignments`. Finish then reads the queue in order, so
 * when a field is given twice the later entry wins: a template's fields are queued before those of
 * the description that uses it, and "set" comes after both. `additions` holds the behaviours this
 * builder added, which are the ones that get the reset and validation hooks.
 */
#include "platform/assets/tree_builder.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "platform/assets/asset_library.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_runtime.h"

namespace platform {
namespace {

/// The text before the first `separator`, and the text after it.
std::pair<std::string, std::string> Split(const std::string& text, char separator) {
  // Without a separator the whole text comes first and the second part is empty.
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

/// The behaviour that a key such as "BoxCollider" or "BoxCollider#2" names; empty when there are not that many.
Ref<Behaviour> FindBehaviour(const SceneObject& object, const std::string& key, const JsonNode& node) {
  const auto [typeName, ordinal] = Split(key, '#');
  const TypeInfo& type = node.FindType(typeName);
  int remaining = 1;
  const char* end = ordinal.data() + ordinal.size();
  // A bare "BoxCollider" leaves `ordinal` empty, so nothing is parsed and `remaining` keeps its 1.
  // "BoxCollider#2" makes it 2, and "#2x" fails because parsing stops before the end.
  if (std::from_chars(ordinal.data(), end, remaining).ptr != end || remaining < 1) {
    node.Fail("expected a number from 1 after #");
  }
  for (const Ref<Behaviour> behaviour : object.GetAll<Behaviour>()) {
    // Only the exact type counts, not a derived one. With #2 the first match lowers `remaining` to
    // 1 and the second to 0, which is the one returned.
    if (&behaviour->Type() == &type && --remaining == 0) return behaviour;
  }
  return {};
}

}  // namespace

// Delegating makes the destructor run when building throws.
TreeBuilder::TreeBuilder(std::string_view path) : TreeBuilder() {
  BuildFile(std::string(path), nullptr, false);
  // Waits until the whole tree stands, and still precedes every queued field, so a reset cannot
  // overwrite what the file sets.
  for (const Mention& added : additions) added.fields.Blame([&] { added.behaviour->OnReset(); });
}

TreeBuilder::~TreeBuilder() { Scene::DestroyNow(root); }

SceneObject& TreeBuilder::Finish() {
  for (auto& [behaviour, fields] : assignments) {
    fields.carrier = behaviour->GetObject();
    // "enabled" belongs to the behaviour itself, so it is taken out before the type reads its own
    // fields.
    if (fields.Has("enabled")) behaviour->SetEnabled(fields["enabled"].Bool());
    behaviour->Type().Read(behaviour->Self(), fields.Without("enabled"));
  }
  // A separate loop, so that each hook sees the fields of the whole tree and not just those read
  // so far.
  for (const Mention& added : additions) added.fields.Blame([&] { added.behaviour->OnValidate(); });
  // Emptying `root` hands the tree to the caller; otherwise the destructor would destroy it. Call
  // Finish only once.
  return *std::exchange(root, {});
}

SceneObject& TreeBuilder::BuildFile(const std::string& path, Transform* parent, bool isRect) {
  openFiles.push_back(path);
  JsonNode description = AssetLibrary::Get().Document(path);
  SceneObject& object = Instantiate(description, parent, isRect);
  // "Items/Times2" gives "Times2"; a path without a slash is used whole. This precedes Apply, so a
  // "name" key wins, and it follows Instantiate, so a file's name replaces that of the template it
  // starts from.
  object.name = path.substr(path.rfind('/') + 1);
  description.fileRoot = object;
  Apply(object, description);
  openFiles.pop_back();
  return object;
}

/// What a description starts from: its template's tree, or a bare object.
SceneObject& TreeBuilder::Instantiate(const JsonNode& description, Transform* parent, bool isRect) {
  // The shape is fixed when the object is made, so the wish for a rectangle is passed down the
  // chain of templates to the bare object at its end.
  isRect = isRect || description.Has("rect");
  if (description.Has("template")) {
    const JsonNode name = description["template"];
    const std::string& path = name.ResourcePath();
    // `openFiles` holds just the files now being built: if A uses B and B uses A, the second A is
    // found here. Using one template for two siblings is fine, as it is popped in between.
    if (std::ranges::count(openFiles, path) > 0) name.Fail(fmt::format("the template {} contains itself", path));
    return BuildFile(path, parent, isRect);
  }

  using enum SceneRuntime::Shape;
  SceneObject& object = Engine::Current().Runtime().NewObject("Object", isRect ? Rect : Plain, parent);
  // Recorded at once, so that a failure further on still lets the destructor find the half-built
  // tree.
  if (!parent) root = object;
  return object;
}

void TreeBuilder::Apply(SceneObject& object, const JsonNode& description) {
  Transform& transform = object.GetTransform();
  for (const std::string& key : description.Keys()) {
    const JsonNode value = description[key];
    if (key == "name") {
      object.name = value.String();
    } else if (key == "tag") {
      object.tag = value.String();
    } else if (key == "layer") {
      object.layer = Layers::Read(value);
    } else if (key == "active") {
      object.SetActive(value.Bool());
    } else if (key == "position" || key == "rotation" || key == "scale") {
      // The transform's fields are queued like those of any behaviour, under the key as their
      // field name.
      assignments.push_back({transform, value.Under(key)});
    } else if (key == "rect") {
      // Instantiate has already made a rectangle for a description with this key, so this catches
      // a "set" entry that gives "rect" to a plain object.
      if (!object.Get<RectTransform>()) value.Fail("the object is not an interface rectangle");
      assignments.push_back({transform, value});
    } else if (key == "behaviours") {
      for (const std::string& type : value.Keys()) {
        const JsonNode fields = value[type];
        assignments.push_back({FindOrAdd(object, type, fields), fields});
      }
    } else if (key == "children") {
      // Children add to those that a template brought. Each starts as a plain object unless its
      // own description or a template of it has "rect".
      for (std::size_t i = 0; i < value.Size(); ++i) Apply(Instantiate(value[i], &transform, false), value[i]);
    } else if (key != "template" && key != "set") {
      value.Fail(fmt::format("an object has no key \"{}\"", key));
    }
  }

  // Last, so that an override can reach the description's own children.
  if (!description.Has("set")) return;
  const JsonNode overrides = description["set"];
  for (const std::string& address : overrides.Keys()) Override(object, address, overrides[address]);
}

// An address such as "Panel/Icon:BoxCollider#2.size" splits into the path "Panel/Icon", the
// behaviour "BoxCollider#2" and the field "size". An empty path means `object` itself; without a
// colon the value is a description to apply to the target.
void TreeBuilder::Override(SceneObject& object, const std::string& address, const JsonNode& value) {
  const auto [path, member] = Split(address, ':');
  const Ref<Transform> target = path.empty() ? object.GetTransform() : object.GetTransform().Find(path);
  if (!target) value.Fail(fmt::format("there is no object \"{}\"", path));

  if (member.empty()) {
    // The target already exists, and Apply would pass over this key in silence.
    if (value.Has("template")) value.Fail("an override cannot change an object's template");
    return Apply(target->GetObject(), value);
  }
  const auto [type, field] = Split(member, '.');
  // Unlike FindOrAdd, an override of one field never adds the behaviour it names.
  const Ref<Behaviour> behaviour = FindBehaviour(target->GetObject(), type, value);
  if (!behaviour) value.Fail(fmt::format("{} has no {}", target->GetObject().name, type));
  assignments.push_back({behaviour, value.Under(field)});
}

Behaviour& TreeBuilder::FindOrAdd(SceneObject& object, const std::string& key, const JsonNode& fields) {
  // A behaviour that a template already brought is reused, so a description can refine it by
  // naming it again.
  if (const Ref<Behaviour> existing = FindBehaviour(object, key, fields)) return *existing;
  fields.Blame([&] { additions.push_back({object.Add(fields.FindType(Split(key, '#').first)), fields}); });
  return *additions.back().behaviour;
}

}  // namespace platform
