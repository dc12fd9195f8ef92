/*
 * Builds a tube mesh along a path of points and sets up its colliders. UpdateMesh drives it all:
 * it makes the mesh on first use, refreshes the path's derived data, has a pipe generator fill a
 * shared buffer, uploads that buffer to the mesh and then turns to the colliders. UpdateData has
 * to come before the colliders, because the capsules take their heights from the segment lengths
 * it derives.
 */
#include "pelkolib/tube_mesh/line_renderer_3d.h"

#include "platform/core/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"

namespace Pelko::LineRenderer3D {

using namespace platform;

namespace {

/// All tubes are built in one place, which stays in the cache. A copy for each would double what a frame has to touch.
struct Scratch final : Service {
  // Shared by all the line renderers, so the contents mean something only from Generate to Upload
  // within one UpdateMesh call. Nothing may keep a reference to them for later.
  MeshData meshData;
};

}  // namespace

void PathData::Describe(TypeBuilder<PathData>& type) { type.Field("positions", &PathData::positions); }

void WidthCurve::Describe(TypeBuilder<WidthCurve>& type) {
  type.Field("points", &WidthCurve::points)
      .Field("swellLenght", &WidthCurve::swellLenght)
      .Field("swellAmount", &WidthCurve::swellAmount);
}

void PipeMeshSettings::Describe(TypeBuilder<PipeMeshSettings>& type) {
  type.Field("radius", &PipeMeshSettings::radius)
      .Field("widthCurve", &PipeMeshSettings::widthCurve)
      .Field("vertexPerLoop", &PipeMeshSettings::vertexPerLoop)
      .Field("nCornerLoops", &PipeMeshSettings::nCornerLoops)
      .Field("lengthToUV", &PipeMeshSettings::lengthToUV)
      .Field("angleOffset", &PipeMeshSettings::angleOffset);
}

void LineRenderer3D::Describe(TypeBuilder<LineRenderer3D>& type) {
  type.Field("meshFilter", &LineRenderer3D::meshFilter)
      .Field("pathData", &LineRenderer3D::pathData)
      .Field("pipeMeshSettings", &LineRenderer3D::pipeMeshSettings)
      .Field("pipeType", &LineRenderer3D::pipeType)
      .Field("capType", &LineRenderer3D::capType)
      .Field("colliderType", &LineRenderer3D::colliderType)
      .Field("generateOnAwake", &LineRenderer3D::generateOnAwake)
      .Field("markDynamic", &LineRenderer3D::markDynamic);
}

void LineRenderer3D::OnCreate() {
  if (generateOnAwake) UpdateMesh();
}

void LineRenderer3D::UpdateMesh() {
  // A segment takes two points. With fewer, the method returns before it touches anything, so an
  // earlier mesh and its colliders stay as they were.
  if (pathData.positions.size() < 2) return;
  if (!mesh) {
    MeshFilter& filter = *meshFilter;  // First: if it is missing, a later call must try again.
    // The filter and this component hold the same mesh, so later uploads reach the filter without
    // assigning it again.
    filter.sharedMesh = mesh = std::make_shared<Mesh>();
    if (markDynamic) mesh->MarkDynamic();
  }
  pathData.UpdateData();
  // When no generator fits, the upload is skipped and the mesh keeps its earlier contents, but the
  // colliders are still updated.
  if (MeshData& meshData = Engine::Get<Scratch>().meshData; Generate(meshData)) Upload(meshData);
  UpdateColliders();
}

// Picks the generator by pipeType and capType. Returns false, leaving the buffer alone, when no
// generator fits, so that the caller does not upload what another line left there.
bool LineRenderer3D::Generate(MeshData& meshData) {
  if (pipeType == PipeType::Smooth && capType == CapType::Smooth) {
    smoothPipeGenerator.CreateMeshSmoothEnded(pathData, meshData, pipeMeshSettings);
  } else if (pipeType == PipeType::Smooth && capType == CapType::Flat) {
    smoothPipeGenerator.CreatePipeFlatEnded(pathData, meshData, pipeMeshSettings);
  } else if (pipeType == PipeType::Flat) {
    // Flat pipes come here whatever their capType. The error is left for other pipe types, and for
    // a smooth pipe whose cap is neither Smooth nor Flat.
    flatPipeGenerator.CreatePipeFlatEnded(pathData, meshData, pipeMeshSettings);
  } else {
    Log::Error("Not implemented");
    return false;
  }
  return true;
}

void LineRenderer3D::Upload(const MeshData& meshData) {
  // Replacing every list does what Clear would, without zeroing them on the way.
  mesh->SetVertices(meshData.vertices);
  mesh->SetUvs(meshData.uvs);
  mesh->SetTriangles(meshData.triangles);
  mesh->SetNormals(meshData.normals);
  mesh->SetColors({});
}

void LineRenderer3D::UpdateColliders() {
  switch (colliderType) {
    case ColliderType::None:
      return;
    case ColliderType::CapsuleCollider:
      return capsuleColliderGenerator.UpdateCollider(GetTransform(), pathData, pipeMeshSettings);
    case ColliderType::MeshCollider:
      // Capsules from an earlier choice of CapsuleCollider are switched off, not destroyed;
      // UpdateCollider switches them on again if the type changes back.
      capsuleColliderGenerator.DisableCollider();
      if (!GetObject().Get<MeshCollider>()) GetObject().Add<MeshCollider>().SetMesh(mesh);
      return;
  }
  // Each case above returns, so only a value without a case gets here.
  Log::Error("Not implemented");
}

void LineRenderer3D::OnDrawGizmos() {
  // The points are stored in the line's local space, so each one is converted before it is drawn.
  const auto worldPoint = [&](std::size_t i) { return GetTransform().TransformPoint(pathData.positions[i]); };
  const std::size_t nPoints = pathData.positions.size();
  Gizmos::SetColor({1, 0, 1, 1});
  // Starting at 1 pairs each point with the one before it: 3 points give 2 lines, a single point
  // gives just its sphere, and an empty path draws nothing.
  for (std::size_t i = 1; i < nPoints; ++i) Gizmos::DrawLine(worldPoint(i - 1), worldPoint(i));
  for (std::size_t i = 0; i < nPoints; ++i) Gizmos::DrawSphere(worldPoint(i), 0.05f);
}

}  // namespace Pelko::LineRenderer3D
