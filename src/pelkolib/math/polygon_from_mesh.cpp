/*
 * Reduces a triangle mesh to its outlines using the indices alone. Edges that a single triangle
 * has are linked into a neighbor map, which is then walked depth-first, one list for each
 * connected boundary. A list's direction follows the edge order, not the triangles' winding.
 */
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "pelkolib/core/checked.h"
#include "pelkolib/core/vector2i.h"
#include "pelkolib/math/polygon_math.h"

namespace PelkoLib::Math::PolygonMath {
namespace {

/// Two vertex indices, the lower one first.
using Edge = DataStructures::Vector2i;

/// The edges that only one triangle has, in the triangles' order.
std::vector<Edge> BoundaryEdges(std::span<const int> triangles) {
  std::vector<Edge> edges;
  std::unordered_map<Edge, int> edgeIdToEdgeDegree;
  const auto add = [&](int corner1, int corner2) {
    // Neighboring triangles may name a shared edge in opposite senses; sorted, 2-0 and 0-2 count
    // as one key.
    const auto [low, high] = std::minmax(At(triangles, corner1), At(triangles, corner2));
    ++edgeIdToEdgeDegree[edges.emplace_back(low, high)];
  };
  for (int i = 0; i < Count(triangles); i += 3) {
    add(i, i + 1);
    add(i + 1, i + 2);
    add(i, i + 2);
  }
  std::erase_if(edges, [&](Edge edge) { return edgeIdToEdgeDegree[edge] != 1; });
  return edges;
}

}  // namespace

std::vector<std::vector<int>> MeshToPolygon(std::span<const platform::Vector3> vertices,
                                            std::span<const int> triangles) {
  const std::vector<Edge> boundary = BoundaryEdges(triangles);
  std::unordered_map<int, std::vector<int>> neighborMap;
  for (const Edge edge : boundary) {
    neighborMap[edge.x].push_back(edge.y);
    neighborMap[edge.y].push_back(edge.x);
  }

  std::vector<std::vector<int>> loops;
  std::unordered_set<int> visited(vertices.size());
  for (const Edge edge : boundary) {
    if (!visited.insert(edge.x).second) continue;
    std::vector<int>& loop = loops.emplace_back();
    std::vector<int> vertexStack{edge.x};
    while (!vertexStack.empty()) {
      loop.push_back(vertexStack.back());
      vertexStack.pop_back();
      for (const int neighbor : neighborMap[loop.back()]) {
        // Marking on push keeps a vertex from being stacked twice. For triangles 0,1,2 and 0,2,3,
        // vertex 0 pushes 1 and 3; 3 leads to 2, and the waiting 1 comes last: 0, 3, 2, 1.
        if (visited.insert(neighbor).second) vertexStack.push_back(neighbor);
      }
    }
  }
  return loops;
}

}  // namespace PelkoLib::Math::PolygonMath
