/*
 * Joins meshes into one, hands out shared primitive meshes and finds the nearest point on a mesh.
 * Joining gathers everything in a builder before the target is written. The nearest-point search
 * runs over the triangles in local space, with a wrapper that converts from and to world space.
 */
#include "pelkolib/mesh_tools/mesh_utils.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "pelkolib/math/triangle_math.h"
#include "pelkolib/mesh_tools/mesh_triangles.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace PelkoLib::Utils::MeshUtils {

using namespace platform;

namespace {

// Holds a share in each mesh, which keeps it alive after the object it came from is destroyed.
struct PrimitiveCache final : Service {
  std::map<Primitive, std::shared_ptr<Mesh>> meshMap;
};

/// Appends the values of the vertices from `first` up to `end`. The list stays empty until some mesh has such values.
template <class T>
void AppendAttribute(std::vector<T>& list, std::span<const T> values, int first, int end, const T& filler = {}) {
  if (list.empty() && values.empty()) return;
  // Fills in for earlier meshes that had no values. If 4 vertices came without normals and 3 now
  // come with them, the list grows to 4 fillers, then to 7 entries.
  list.resize(first, filler);
  list.insert(list.end(), values.begin(), values.end());
  // Covers a mesh without values after one that had them, so that a list in use keeps one entry
  // per vertex.
  list.resize(end, filler);
}

}  // namespace

void CombineMeshes(Mesh& mesh, std::span<const std::shared_ptr<Mesh>> meshes) {
  MeshBuilder combined;
  for (const std::shared_ptr<Mesh>& part : meshes) {
    if (!part) throw std::invalid_argument("CombineMeshes: a mesh is missing");
    const int first = combined.VertexCount();
    combined.vertices.insert(combined.vertices.end(), part->Vertices().begin(), part->Vertices().end());
    const int end = combined.VertexCount();
    AppendAttribute(combined.normals, part->Normals(), first, end);
    AppendAttribute(combined.uvs, part->Uvs(), first, end);
    AppendAttribute(combined.colors, part->VertexColors(), first, end, Colors::white);
    // Indices count from the part's own first vertex, so they are shifted: after 4 earlier
    // vertices, index 2 becomes 6.
    for (const int index : part->Triangles(0)) combined.triangles.push_back(first + index);
  }
  // Written only now, so a missing part throws with `mesh` still unchanged, and `mesh` may itself
  // be among the parts.
  combined.MoveInto(mesh);
}

std::shared_ptr<Mesh> CombineMeshes(std::span<const std::shared_ptr<Mesh>> meshes) {
  auto mesh = std::make_shared<Mesh>();
  CombineMeshes(*mesh, meshes);
  return mesh;
}

std::shared_ptr<Mesh> GetPrimitiveMesh(Primitive primitiveType) {
  // A reference to the map's entry, empty on first use, so that the assignment below fills the
  // cache.
  std::shared_ptr<Mesh>& mesh = Engine::Get<PrimitiveCache>().meshMap[primitiveType];
  if (!mesh) {
    // The object serves only to obtain its mesh, and leaves the scene again at once.
    SceneObject& object = CreatePrimitive(primitiveType);
    mesh = object.Get<MeshFilter>()->sharedMesh;
    Scene::DestroyNow(object);
  }
  return mesh;
}

Vector3 GetClosestPointOnMesh(const Transform& meshTransform, const Mesh& mesh, const Vector3& posWorld) {
  return meshTransform.TransformPoint(GetClosestPointOnMeshLocal(mesh, meshTransform.InverseTransformPoint(posWorld)));
}

Vector3 GetClosestPointOnMeshLocal(const Mesh& mesh, const Vector3& posLocal) {
  float bestDistance = std::numeric_limits<float>::max();
  Vector3 closest = posLocal;
  ForEachTriangle(mesh, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 point = Pelko::PelkoLib::Math::TriangleMath::GetClosestPointOnTriangle(a, b, c, posLocal);
    // A distance that is not a number fails this comparison, so such a triangle is passed over.
    if (const float distance = Distance(point, posLocal); distance < bestDistance) {
      bestDistance = distance;
      closest = point;
    }
  });
  return closest;
}

}  // namespace PelkoLib::Utils::MeshUtils
