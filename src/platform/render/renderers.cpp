/*
 * Chooses materials for the parts of a mesh, supplies a mesh with its matrix for drawing, and
 * shifts the children that an outline carries. Renderers can share materials through a list of
 * pointers. OwnMaterial breaks that sharing by putting a private copy at the head of the list, and
 * MaterialFor is the lookup that copes with a short or empty list.
 */
#include <algorithm>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

Material Plain(Shader shader) {
  Material material;
  material.shader = shader;
  return material;
}

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  // A clone takes both in this order, and so ends up with the list.
  type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Property("materials", &Renderer::CopyableMaterials, &Renderer::SetSharedMaterials)
      .Field("castsShadow", &Renderer::castsShadow);
}

void Renderer::SetSharedMaterial(const std::shared_ptr<Material>& material) {
  if (materials.empty()) {
    materials.push_back(material);
  } else {
    materials.front() = material;
  }
}

Material& Renderer::OwnMaterial() {
  // The copy is kept for as long as it heads the list. Once another material has replaced it
  // there, the next call copies that one afresh, so callers must not hold on to an earlier
  // reference.
  if (!own || materials.empty() || materials.front() != own) {
    own = std::make_shared<Material>(MaterialFor(0));
    SetSharedMaterial(own);
  }
  return *own;
}

const Material& Renderer::MaterialFor(int subMesh) const {
  static const Material lit = Plain(Shader::Lit);
  static const Material unlit = Plain(Shader::Unlit);
  if (!materials.empty()) {
    // Parts past the end of the list use its last material: with two materials, part 5 gets entry
    // 1. A null entry falls through to the default.
    if (const auto& material = materials[std::min<std::size_t>(subMesh, materials.size() - 1)]) return *material;
  }
  return defaultShader == Shader::Unlit ? unlit : lit;
}

/// What a clone gets: it must not follow later changes to this renderer's own material.
std::vector<std::shared_ptr<Material>> Renderer::CopyableMaterials() const {
  std::vector<std::shared_ptr<Material>> copies = materials;
  if (own && SharedMaterial() == own) copies.front() = std::make_shared<Material>(*own);
  return copies;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) { type.Field("mesh", &MeshFilter::sharedMesh); }

Renderer::Geometry MeshRenderer::GetGeometry(const View&) {
  const Ref<MeshFilter> filter = GetObject().Get<MeshFilter>();
  return {filter ? filter->sharedMesh.get() : nullptr, GetTransform().LocalToWorld()};
}

void Outline::Describe(TypeBuilder<Outline>& type) {
  type.Field("color", &Outline::color).Field("carried", &Outline::carried).Field("lift", &Outline::lift);
}

void Outline::MoveChildren(float depth) {
  for (int i = 0; carried && i < carried->ChildCount(); ++i) {
    Transform& child = carried->Child(i);
    child.SetLocalPosition(child.LocalPosition() + Axis::forward * depth);
  }
}

}  // namespace platform
