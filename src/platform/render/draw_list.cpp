/*
 * Sorts what one view shows into lists that are ready to draw. Gather empties the lists and walks
 * the hierarchy from its roots; Visit hands each object's renderers to AddRenderer, and Add tests
 * every item against the view and files it. Submitted meshes join through the same Add once the
 * walk is over. Sorting comes last, when the depths that Add worked out are all known.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <functional>

#include <GLES3/gl3.h>

#include "platform/render/mesh.h"
#include "platform/render/outline.h"
#include "platform/render/renderer.h"
#include "platform/render/transparent_drawable.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

DrawItem MeshItem(const Mesh& mesh, int subMesh, const Material& material, const Matrix4& toWorld) {
  return {&mesh, subMesh, &material, toWorld, Transformed(mesh.GetBounds(), toWorld)};
}

}  // namespace

// A column of the matrix is where one of the box's axes goes, so the absolute columns, scaled by
// the sides, add up to the reach along each world axis. A box of 2x1x1 turned by 90 degrees about
// z becomes 1x2x1; at 45 degrees its width is (2 + 1) * 0.71, about 2.1.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
  Bounds result{MultiplyPoint(matrix, bounds.center), {}};
  for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vector3(matrix[axis])) * bounds.size[axis];
  return result;
}

// Only for an item with a mesh: one that holds a drawable leaves the mesh null.
int DrawItem::Draw() const {
  // A scale such as (-1, 1, 1) has a negative determinant and reverses the winding of the
  // triangles. Without the swap, culling would drop the front faces.
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  return mesh->Draw(subMesh);
}

// The submissions are read but not cleared here, so a second picture in the same frame shows them
// again.
void DrawList::Gather(const View& newView, LayerMask newLayers) {
  view = newView;
  layers = newLayers;
  for (std::vector<DrawItem>* list : {&solid, &boards, &transparent, &casters}) list->clear();
  outlined.clear();

  for (const Ref<SceneObject> root : Scene::Roots()) Visit(*root, {});
  for (const auto& [mesh, subMesh, material, toWorld, layer] : submissions) {
    // A sub-mesh past the mesh's last is skipped. Submissions go straight to Add, so they neither
    // cast shadows nor get outlines.
    if (layers.Contains(layer) && subMesh < mesh->SubMeshCount()) Add(MeshItem(*mesh, subMesh, *material, toWorld));
  }

  // Stable, so that of two things at one depth the later in the hierarchy is seen.
  std::ranges::stable_sort(solid, std::less(), &DrawItem::depth);
  // Blending needs what lies behind to be there already. Boards and casters stay in the order they
  // were added.
  std::ranges::stable_sort(transparent, std::greater(), &DrawItem::depth);
}

// An inactive object ends the walk for everything under it.
void DrawList::Visit(const SceneObject& object, std::optional<std::size_t> outline) {
  if (!object.Active()) return;
  if (const Ref<Outline> own = object.Get<Outline>(); own && own->Running()) {
    // An object's own outline replaces the inherited one, for itself and its children. It is
    // passed down as an index because push_back may move the entries.
    outline = outlined.size();
    outlined.push_back({own->color, {}});
  }

  // The layer hides only this object's own behaviours; its children are still visited below.
  if (layers.Contains(object.layer)) {
    Engine::Current().Guard(object.name, [&] {
      object.ForEach<Behaviour>([&](Behaviour& behaviour) {
        if (!behaviour.Running()) return;
        if (auto* renderer = dynamic_cast<Renderer*>(&behaviour)) {
          AddRenderer(*renderer, outline);
        } else if (const auto* drawable = dynamic_cast<const TransparentDrawable*>(&behaviour)) {
          Add({.bounds = drawable->WorldBounds(), .drawable = drawable});
        }
      });
    });
  }

  const Transform& transform = object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) Visit(transform.Child(i).GetObject(), outline);
}

void DrawList::AddRenderer(Renderer& renderer, std::optional<std::size_t> outline) {
  const auto [mesh, toWorld] = renderer.GetGeometry(view);
  if (!mesh || mesh->Triangles().empty()) return;
  for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
    const DrawItem item = MeshItem(*mesh, subMesh, renderer.MaterialFor(subMesh), toWorld);
    // Taken before Add, whose view test would drop it. Add works on a copy, so the depth of items
    // in casters and outlined stays 0.
    if (renderer.castsShadow) casters.push_back(item);
    if (Add(item) && outline && !item.material->IsTransparent()) outlined[*outline].items.push_back(item);
  }
}

bool DrawList::Add(DrawItem item) {
  item.depth = view.Depth(item.bounds.center);
  // A NaN depth would break the ordering that the sorts rely on, so such an item counts as out of
  // view.
  if (!std::isfinite(item.depth) || !TouchesVolume(view.frustum, item.bounds)) return false;
  // The material is null for a drawable, which falls through to the transparent list.
  if (item.material && item.material->shader == Shader::Board) {
    boards.push_back(item);
  } else {
    (item.drawable || item.material->IsTransparent() ? transparent : solid).push_back(item);
  }
  return true;
}

}  // namespace platform
