#pragma once

#include <stdexcept>

#include "platform/render/mesh.h"

namespace PelkoLib::Utils {

/// Calls `visit(a, b, c)` with the corners of each triangle, in order. Throws std::out_of_range on reaching one that is
/// incomplete or names a missing vertex.
template <class Visit>
void ForEachTriangle(const platform::Mesh& mesh, Visit visit) {
  const std::span<const platform::Vector3> vertices = mesh.Vertices();
  const std::span<const int> indices = mesh.Triangles();
  const auto corner = [&](std::size_t i) {
    if (i >= indices.size() || indices[i] < 0 || indices[i] >= std::ssize(vertices)) {
      throw std::out_of_range("a triangle of the mesh lacks a corner");
    }
    return vertices[indices[i]];
  };
  for (std::size_t i = 0; i < indices.size(); i += 3) visit(corner(i), corner(i + 1), corner(i + 2));
}

}  // namespace PelkoLib::Utils
