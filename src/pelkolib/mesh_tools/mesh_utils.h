#pragma once

#include <memory>
#include <span>

#include "platform/render/primitives.h"

namespace PelkoLib::Utils::MeshUtils {

/// Refills `mesh` with the vertices of all `meshes` and the triangles of their first sub-meshes, as they are. Where
/// only some have normals, texture coordinates or colours, the others get zeros and white. Throws when one is missing.
void CombineMeshes(platform::Mesh& mesh, std::span<const std::shared_ptr<platform::Mesh>> meshes);
std::shared_ptr<platform::Mesh> CombineMeshes(std::span<const std::shared_ptr<platform::Mesh>> meshes);

/// Shared with every other user of the shape.
std::shared_ptr<platform::Mesh> GetPrimitiveMesh(platform::Primitive primitiveType);

/// Closest as measured in the mesh's own space.
platform::Vector3 GetClosestPointOnMesh(const platform::Transform& meshTransform, const platform::Mesh& mesh,
                                        const platform::Vector3& posWorld);
/// The earliest triangle wins a tie, and a mesh without any gives `posLocal`.
platform::Vector3 GetClosestPointOnMeshLocal(const platform::Mesh& mesh, const platform::Vector3& posLocal);

}  // namespace PelkoLib::Utils::MeshUtils
