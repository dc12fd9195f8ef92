/*
 * Reaches an object's rect transform, buttons, layer and children, and leaves hierarchy walks and
 * child creation to the transform helpers.
 */
#include "pelkolib/extensions/object_extensions.h"

#include "platform/ui/button.h"

namespace PelkoLib {

using namespace platform;

RectTransform& PelRectTransform(const SceneObject& go) { return dynamic_cast<RectTransform&>(go.GetTransform()); }
RectTransform& PelRectTransform(const Behaviour& m) { return PelRectTransform(m.GetObject()); }

Vector2 PelSizeDelta(const Canvas& c) { return PelRectTransform(c).SizeDelta(); }

void PelDisableChildButtons(SceneObject& go) {
  if (!go.Active()) return;
  for (const Ref<Button> button : go.GetAllInChildren<Button>()) button->SetEnabled(false);
}

void PelSetLayerApplyToChildren(SceneObject& go, int layer) {
  // The walk starts with the object itself and takes in inactive ones, so the whole subtree ends
  // up on one layer.
  PelIterateHierarchyDepthFirst(go.GetTransform(), [layer](SceneObject& object) { object.layer = layer; });
}

SceneObject& PelEmptyChild(SceneObject& gameObject, std::string name) {
  return PelEmptyChild(gameObject.GetTransform(), std::move(name)).GetObject();
}

}  // namespace PelkoLib
