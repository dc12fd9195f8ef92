/*
 * Generates the primitive shapes and keeps one shared mesh of each for the engine. Build either
 * turns a profile about the y axis or puts flat squares together. PrimitiveMesh::Shared stores its
 * result at the first request, and CreatePrimitive makes objects that show it; a PrimitiveMesh
 * instead fills itself from a fresh build whenever it is validated.
 */
#include "platform/render/primitives.h"

#include <map>
#include <stdexcept>

#include "platform/physics/colliders.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shaped_meshes.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

// Objects share these meshes, so a change to one shows on every object that uses it.
struct SharedPrimitives final : Service {
  std::map<Primitive, std::shared_ptr<Mesh>> meshes;
};

// Returns only the Mesh part of the lathe; the profile and the segment count are left behind.
Mesh Turned(std::vector<Vector2> profile) {
  LatheMesh lathe;
  lathe.profile = std::move(profile);
  lathe.segments = 20;
  lathe.OnValidate();
  return lathe;
}

/// Two half spheres whose centres lie `gap` apart.
Mesh Rounded(float gap) {
  // The profile climbs from the bottom pole to the equator. For a gap of 1 it goes from (0, -1) to
  // (0.5, -0.5).
  constexpr int steps = 5;
  std::vector<Vector2> profile;
  for (int i = 0; i <= steps; ++i) {
    const float angle = pi / 2 * static_cast<float>(i) / steps;
    profile.emplace_back(std::sin(angle) / 2, -(std::cos(angle) + gap) / 2);
  }
  // Mirrors the lower half, from the equator up to the top pole. A sphere skips step 5, since its
  // equator would otherwise appear twice; a capsule needs both, at y = -0.5 and 0.5, with its
  // straight side between them.
  for (int i = gap > 0 ? steps : steps - 1; i >= 0; --i) profile.push_back(profile[i] * Vector2(1, -1));
  return Turned(std::move(profile));
}

/// One square for each normal, `offset` from the origin.
Mesh Squares(std::initializer_list<Vector3> normals, float side, float offset) {
  MeshBuilder builder;
  for (const Vector3& normal : normals) {
    // `up` must not be parallel to the normal, or the cross product would be zero; faces that look
    // up or down therefore use the forward axis.
    const Vector3 up = normal.y == 0 ? Axis::up : Axis::forward;
    const Vector3 right = Cross(normal, up);
    // Each square has four vertices of its own, so a cube has 24 and its edges stay sharp.
    const int first = builder.VertexCount();
    // Goes clockwise from the lower left, the order that Quad expects.
    for (const Vector2& uv : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
      builder.vertices.push_back(normal * offset + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side);
      builder.normals.push_back(normal);
      builder.uvs.push_back(uv);
    }
    builder.Quad(first, first + 1, first + 2, first + 3);
  }
  Mesh mesh;
  builder.MoveInto(mesh);
  return mesh;
}

Mesh Build(Primitive shape) {
  using namespace Axis;
  switch (shape) {
    case Primitive::Sphere:
      return Rounded(0);
    case Primitive::Capsule:
      return Rounded(1);
    case Primitive::Cylinder:
      // Both rim points are listed twice, which gives the caps and the side separate points there.
      return Turned({{0, -1}, {0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {0.5f, 1}, {0, 1}});
    case Primitive::Cube:
      return Squares({left, right, down, up, back, forward}, 1, 0.5f);
    case Primitive::Plane:
      return Squares({up}, 10, 0);
    case Primitive::Quad:
      return Squares({back}, 1, 0);
  }
  // Reached only by a value that is not one of the enumerators.
  throw std::invalid_argument("unknown primitive shape");
}

// The box, sphere and capsule colliders keep their default dimensions, which have to match the
// generated shapes. The other shapes collide with their own mesh.
void AddCollider(SceneObject& object, Primitive shape, const std::shared_ptr<Mesh>& mesh) {
  if (shape == Primitive::Cube) {
    object.Add<BoxCollider>();
  } else if (shape == Primitive::Sphere) {
    object.Add<SphereCollider>();
  } else if (shape == Primitive::Capsule) {
    object.Add<CapsuleCollider>();
  } else {
    object.Add<MeshCollider>().SetMesh(mesh);
  }
}

}  // namespace

void PrimitiveMesh::Describe(TypeBuilder<PrimitiveMesh>& type) { type.Field("shape", &PrimitiveMesh::shape); }

std::shared_ptr<Mesh> PrimitiveMesh::Shared(Primitive shape) {
  std::shared_ptr<Mesh>& mesh = Engine::Get<SharedPrimitives>().meshes[shape];
  // If Build throws, the entry stays empty and the next request tries again.
  if (!mesh) mesh = std::make_shared<Mesh>(Build(shape));
  return mesh;
}

void PrimitiveMesh::OnValidate() {
  // Built before anything is replaced, so an unknown shape throws and leaves the old lists intact.
  const Mesh built = Build(shape);
  SetVertices(built.Vertices());
  SetNormals(built.Normals());
  SetUvs(built.Uvs());
  SetTriangles(built.Triangles());
}

SceneObject& CreatePrimitive(Primitive shape) {
  // Fetched first, so that an unknown shape throws before an object has been added to the scene.
  const std::shared_ptr<Mesh> mesh = PrimitiveMesh::Shared(shape);
  SceneObject& object = Scene::Create(std::string(enumNames<Primitive>[static_cast<std::size_t>(shape)]));
  object.Add<MeshFilter>().sharedMesh = mesh;
  object.Add<MeshRenderer>();
  AddCollider(object, shape, mesh);
  return object;
}

}  // namespace platform
