#pragma once

#include <span>

#include "platform/math/vector.h"

namespace test {

/// How many triangles with an area have a corner whose normal is not on their front side.
inline int CountFacesAgainstNormals(std::span<const platform::Vector3> vertices,
                                    std::span<const platform::Vector3> normals, std::span<const int> triangles) {
  int count = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const platform::Vector3& a = vertices[triangles[i]];
    const platform::Vector3 front = platform::Cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
    const auto agrees = [&](std::size_t corner) { return platform::Dot(front, normals[triangles[i + corner]]) > 0; };
    if (platform::Length(front) > 1e-6f && !(agrees(0) && agrees(1) && agrees(2))) ++count;
  }
  return count;
}

/// Of a closed surface; negative when it is inside out. It is measured from a point well outside, so that a hole or a
/// single flipped triangle shows.
inline float EnclosedVolume(std::span<const platform::Vector3> vertices, std::span<const int> triangles) {
  const auto corner = [&](std::size_t i) { return vertices[triangles[i]] - platform::Vector3(3, 5, 7); };
  double sum = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    sum += platform::Dot(corner(i), platform::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)));
  }
  return static_cast<float>(sum / 6);
}

}  // namespace test
