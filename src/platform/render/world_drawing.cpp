/*
 * Draws one picture of the world from the main camera and takes mesh submissions from game code.
 * DrawWorld has the DrawList gather what the camera's mask admits, then draws solid items, boards,
 * outlines and transparent items in that order, so that blending finds the opaque picture already
 * there. DrawMesh only appends to that DrawList, while DrawMeshNow draws at once into the active
 * surface.
 */
#include "platform/render/world_drawing.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/gl/context.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_drawing.h"
#include "platform/render/render_target.h"
#include "platform/render/shading.h"
#include "platform/render/silhouettes.h"
#include "platform/render/transparent_drawable.h"

namespace platform {
namespace {

constexpr gl::Pass solidPass{.testDepth = true, .writeDepth = true, .cullBackFaces = true};
constexpr gl::Pass transparentPass{.blend = true, .testDepth = true, .cullBackFaces = true};
// Differs from transparentPass only in not asking for back-face culling.
constexpr gl::Pass drawablePass{.blend = true, .testDepth = true};

void Clear(gl::Surface& picture, const Color& color) {
  picture.BindForDrawing();
  // glClear obeys the depth write mask, so a pass that writes depth must begin first or the old
  // depth would survive.
  solidPass.Begin();
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

int DrawWorld(gl::Surface& picture) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    Clear(picture, Colors::black);
    return 0;
  }
  const View view = camera->GetView();
  DrawList& list = Engine::Get<DrawList>();
  list.Gather(view, camera->cullingMask);

  Silhouettes& silhouettes = gl::Context::Get<Silhouettes>();
  // Shadows are cast before Clear binds the picture, and only if there are boards, which alone
  // receive them below.
  const unsigned shadows =
      list.boards.empty() ? 0 : silhouettes.CastShadows(list.casters, list.boards.front(), view, picture.Size());

  int triangles = 0;
  Clear(picture, camera->backgroundColor);
  for (const DrawItem& item : list.solid) triangles += DrawShaded(item, view);
  for (const DrawItem& item : list.boards) triangles += DrawShaded(item, view, shadows);
  for (const DrawList::Outlined& outlined : list.outlined) silhouettes.DrawOutline(outlined, view, picture);
  // The list can mix drawables and meshes in one order, so the pass is chosen again for each item.
  for (const DrawItem& item : list.transparent) {
    (item.drawable ? drawablePass : transparentPass).Begin();
    triangles += item.drawable ? item.drawable->Draw(view) : DrawShaded(item, view);
  }
  return triangles;
}

void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4& toWorld, std::shared_ptr<const Material> material,
              int layer, int subMesh) {
  if (!mesh || !material) throw std::invalid_argument("DrawMesh needs a mesh and a material");
  // A submesh without triangles is dropped silently, whereas a null mesh or material throws.
  if (mesh->Triangles(subMesh).empty()) return;
  Engine::Get<DrawList>().submissions.push_back({std::move(mesh), subMesh, std::move(material), toWorld, layer});
}

void DrawMeshNow(const Mesh& mesh, const Matrix4& toWorld, const Material& material) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) throw std::logic_error("DrawMeshNow needs a main camera");
  RenderTarget::ActiveSurface().BindForDrawing();
  (material.IsTransparent() ? transparentPass : solidPass).Begin();
  DrawShaded({.mesh = &mesh, .material = &material, .toWorld = toWorld}, camera->GetView());
}

}  // namespace platform
