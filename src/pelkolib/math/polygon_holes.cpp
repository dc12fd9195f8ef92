#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/polygon_math.h"

namespace PelkoLib::Math::PolygonMath {

using namespace platform;

namespace {

using Polygon = std::span<const Vector2>;

constexpr double infinity = std::numeric_limits<double>::infinity();

/// A point in doubles, which hold the differences and products of float coordinates exactly or nearly.
struct Spot {
  double x;
  double y;
};

Spot ToSpot(const Vector2& v) { return {v.x, v.y}; }

/// Twice the signed area of the triangle a, b, c.
double Turn(const Spot& a, const Spot& b, const Spot& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float RightmostX(Polygon polygon) {
  return At(polygon, static_cast<int>(std::ranges::max_element(polygon, {}, &Vector2::x) - polygon.begin())).x;
}

/// The outline and the holes, one after another: ring 0 is the outline. Each is walked in its own order, which keeps
/// the figure on its left. Edge i runs from point i to the next point of its ring.
struct Rings {
  std::vector<Vector2> points;
  std::vector<int> ring;
  /// The first point of each ring, and one past the last.
  std::vector<int> starts{0};

  /// A point given again right after itself, or last as the first, is taken once.
  void Add(Polygon polygon) {
    if (polygon.empty()) ThrowIndexOutOfRange(0, 0);
    const int start = Count();
    for (const Vector2& point : polygon) {
      if (Count() == start || points.back() != point) points.push_back(point);
    }
    if (Count() - start > 1 && points.back() == points[start]) points.pop_back();
    ring.resize(points.size(), RingCount());
    starts.push_back(Count());
  }

  int Count() const { return PelkoLib::Count(points); }
  int RingCount() const { return PelkoLib::Count(starts) - 1; }
  int Next(int i) const { return i + 1 < starts[ring[i] + 1] ? i + 1 : starts[ring[i]]; }
  int Previous(int i) const { return i > starts[ring[i]] ? i - 1 : starts[ring[i] + 1] - 1; }
  Spot At(int i) const { return ToSpot(points[i]); }
};

/// Where on an edge the point nearest to another lies, and how far that is, squared.
struct Foot {
  double distanceSq;
  double t;
};

Foot FootOn(const Spot& p, const Spot& a, const Spot& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSq = dx * dx + dy * dy;
  const double t = lengthSq > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq, 0.0, 1.0) : 0;
  const double fx = a.x + t * dx - p.x;
  const double fy = a.y + t * dy - p.y;
  return {fx * fx + fy * fy, t};
}

/// The vertices in a tree of boxes, each box split across its wider side at the middle of its vertices, so that it
/// takes one entry a vertex, and the vertices near an edge are found however long the edge is and however many other
/// edges pass by.
class VertexTree {
 public:
  explicit VertexTree(const Rings& rings) : rings(rings), order(rings.points.size()) {
    std::iota(order.begin(), order.end(), 0);
    nodes.reserve(2 * order.size() / leafSize + 1);
    Build(0, rings.Count());
  }

  static constexpr int mixed = -1;

  /// For each box, the group that all its vertices belong to, or `mixed`.
  template <class GroupOf>
  std::vector<int> SoleGroups(GroupOf groupOf) const {
    std::vector<int> groups(nodes.size());
    // A box comes before the boxes in it.
    for (int node = PelkoLib::Count(nodes) - 1; node >= 0; --node) {
      const Node& box = nodes[node];
      if (box.first < 0) {
        groups[node] = groupOf(order[box.begin]);
        for (int i = box.begin + 1; i < box.end; ++i) {
          if (groupOf(order[i]) != groups[node]) groups[node] = mixed;
        }
      } else {
        const int inner = groups[box.first];
        groups[node] = inner == groups[box.first + box.firstSize] ? inner : mixed;
      }
    }
    return groups;
  }

  /// Visits every vertex that lies within the square root of `farSq` of the edge from a to b, leaving out the boxes
  /// that lie wholly within the square root of `nearSq` and those whose sole group in `groups` is `skipped`. `visit`
  /// may lower `farSq` as it goes, and then gets the nearer of two boxes first. Returns how near, squared, the boxes
  /// left out for lying too far come at the least.
  template <class Visit>
  double ForEachNear(const Spot& a, const Spot& b, double nearSq, double& farSq, std::span<const int> groups,
                     int skipped, Visit visit) const {
    double missedSq = infinity;
    const double near = std::sqrt(nearSq);
    const Spot low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Spot high{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Below each box on the way down waits at most its sibling.
    std::array<int, maxDepth + 2> stack;
    int size = 0;
    stack[size++] = 0;
    while (size > 0) {
      const int index = stack[--size];
      const Node& node = nodes[index];
      if (!groups.empty() && groups[index] == skipped) continue;
      // The gap between the boxes is quick, and enough but for an edge long beside the box: a long slanting edge
      // passes many boxes that its own box overlaps.
      const double dx = std::max({node.low.x - high.x, 0.0, low.x - node.high.x});
      const double dy = std::max({node.low.y - high.y, 0.0, low.y - node.high.y});
      if (const double gapSq = dx * dx + dy * dy; gapSq > farSq) {
        missedSq = std::min(missedSq, gapSq);
        continue;
      }
      const bool longer = high.x - low.x > node.high.x - node.low.x || high.y - low.y > node.high.y - node.low.y;
      if (const double distanceSq = longer ? Distance(node, a, b, farSq) : 0; distanceSq > farSq) {
        missedSq = std::min(missedSq, distanceSq);
        continue;
      }
      // Only a box within the edge's own box widened by the nearer bound can lie wholly within that bound.
      if (nearSq > 0 && Within(node, low, high, near) && Farthest(node, a, b) <= nearSq) continue;
      if (node.first < 0) {
        for (int i = node.begin; i < node.end; ++i) visit(order[i]);
        continue;
      }
      const int first = node.first;
      const int second = first + node.firstSize;
      const bool firstNearer = Gap(nodes[first], a, b) <= Gap(nodes[second], a, b);
      stack[size++] = firstNearer ? second : first;
      stack[size++] = firstNearer ? first : second;
    }
    return missedSq;
  }

 private:
  static constexpr int leafSize = 8;
  /// Each level halves the vertices, and they are fewer than 2^31.
  static constexpr int maxDepth = 31;

  struct Node {
    Spot low;
    Spot high;
    int begin;
    int end;
    /// The first box inside, -1 for a leaf. The boxes inside it follow it, then the second box.
    int first = -1;
    /// The number of boxes in the first, itself included.
    int firstSize = 0;
  };

  int Build(int begin, int end) {
    const int index = PelkoLib::Count(nodes);
    Node node{{infinity, infinity}, {-infinity, -infinity}, begin, end};
    for (int i = begin; i < end; ++i) {
      const Spot p = rings.At(order[i]);
      node.low = {std::min(node.low.x, p.x), std::min(node.low.y, p.y)};
      node.high = {std::max(node.high.x, p.x), std::max(node.high.y, p.y)};
    }
    nodes.push_back(node);
    if (end - begin <= leafSize) return 1;
    const bool alongX = node.high.x - node.low.x >= node.high.y - node.low.y;
    const int middle = begin + (end - begin) / 2;
    std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end, [&](int p, int q) {
      return alongX ? rings.points[p].x < rings.points[q].x : rings.points[p].y < rings.points[q].y;
    });
    nodes[index].first = index + 1;
    nodes[index].firstSize = Build(begin, middle);
    return 1 + nodes[index].firstSize + Build(middle, end);
  }

  /// The least distance from the edge to the box, squared, where that is above `farSq`; otherwise something no greater
  /// than `farSq`.
  static double Distance(const Node& node, const Spot& a, const Spot& b, double farSq) {
    const auto outside = [&](const Spot& p) {
      const double dx = std::max({node.low.x - p.x, 0.0, p.x - node.high.x});
      const double dy = std::max({node.low.y - p.y, 0.0, p.y - node.high.y});
      return dx * dx + dy * dy;
    };
    double nearestSq = std::min(outside(a), outside(b));
    if (nearestSq == 0 || Crosses(node, a, b)) return 0;
    // Apart, an edge and a box come nearest at an end of the edge or at a corner of the box.
    if (nearestSq <= farSq) return nearestSq;
    for (const Spot& corner : Corners(node)) nearestSq = std::min(nearestSq, FootOn(corner, a, b).distanceSq);
    return nearestSq;
  }

  /// The greatest distance from the edge to a point of the box, squared: at a corner, since the distance is convex.
  static double Farthest(const Node& node, const Spot& a, const Spot& b) {
    double farthestSq = 0;
    for (const Spot& corner : Corners(node)) farthestSq = std::max(farthestSq, FootOn(corner, a, b).distanceSq);
    return farthestSq;
  }

  static bool Within(const Node& node, const Spot& low, const Spot& high, double margin) {
    return node.low.x >= low.x - margin && node.high.x <= high.x + margin && node.low.y >= low.y - margin &&
           node.high.y <= high.y + margin;
  }

  /// Between the middles of the edge and of the box, squared: a quick guess at which box lies nearer.
  static double Gap(const Node& node, const Spot& a, const Spot& b) {
    const double dx = node.low.x + node.high.x - a.x - b.x;
    const double dy = node.low.y + node.high.y - a.y - b.y;
    return dx * dx + dy * dy;
  }

  static std::array<Spot, 4> Corners(const Node& node) {
    return {node.low, Spot{node.high.x, node.low.y}, node.high, Spot{node.low.x, node.high.y}};
  }

  /// Whether the edge passes through the box: what is left of it after cutting off each side's outer half-plane.
  static bool Crosses(const Node& node, const Spot& a, const Spot& b) {
    double from = 0;
    double to = 1;
    const auto keep = [&](double rate, double room) {
      if (rate == 0) return room >= 0;
      const double t = room / rate;
      if (rate < 0) {
        from = std::max(from, t);
      } else {
        to = std::min(to, t);
      }
      return from <= to;
    };
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return keep(-dx, a.x - node.low.x) && keep(dx, node.high.x - a.x) && keep(-dy, a.y - node.low.y) &&
           keep(dy, node.high.y - a.y);
  }

  const Rings& rings;
  std::vector<int> order;
  std::vector<Node> nodes;
};

/// The vertices in a grid of square cells, about as many as the vertices, each vertex listed once, in the cell it lies
/// in: for a short edge it finds the vertices near at once, where the tree walks down to them.
class VertexGrid {
 public:
  explicit VertexGrid(const Rings& rings) {
    const auto [left, right] = std::ranges::minmax(rings.points, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(rings.points, {}, &Vector2::y);
    origin = {left.x, bottom.y};
    const double width = double{right.x} - left.x;
    const double height = double{top.y} - bottom.y;
    const double count = rings.Count();
    // No more cells along a side than vertices, so about as many in all.
    cell = std::max(std::sqrt(width * height / count), std::max(width, height) / count);
    if (!(cell > 0)) cell = 1;
    columns = Column(right.x) + 1;
    rows = Row(top.y) + 1;
    for (const Vector2& point : rings.points)
      magnitude = std::max({magnitude, double{std::abs(point.x)}, double{std::abs(point.y)}});
    starts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    for (const Vector2& point : rings.points) ++starts[CellOf(point) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    vertices.resize(rings.points.size());
    std::vector<int> filled(starts.begin(), starts.end() - 1);
    for (int v = 0; v < rings.Count(); ++v) vertices[filled[CellOf(rings.points[v])]++] = v;
  }

  /// For each cell, the group that all its vertices belong to, or `VertexTree::mixed`.
  template <class GroupOf>
  std::vector<int> SoleGroups(GroupOf groupOf) const {
    std::vector<int> groups(starts.size() - 1, VertexTree::mixed);
    for (std::size_t cell = 0; cell + 1 < starts.size(); ++cell) {
      for (int i = starts[cell]; i < starts[cell + 1]; ++i) {
        const int group = groupOf(vertices[i]);
        if (i > starts[cell] && group != groups[cell]) {
          groups[cell] = VertexTree::mixed;
          break;
        }
        groups[cell] = group;
      }
    }
    return groups;
  }

  /// Visits every vertex in the cells that come within `reach` of the edge's box, and so every vertex within `reach`
  /// of the edge, but those of cells whose sole group in `groups` is `skipped`, when the cells are at most `maxCells`
  /// and hold at most `maxVertices`; otherwise visits none and returns false. Vertices crowded into a few cells are
  /// left to the tree, which splits them further.
  template <class Visit>
  bool ForEachNear(const Spot& a, const Spot& b, double reach, std::span<const int> groups, int skipped,
                   Visit visit) const {
    // Wide enough for the rounding of the differences from the origin.
    const double widened = reach + 1e-12 * (magnitude + reach);
    const double fromX = (std::min(a.x, b.x) - origin.x - widened) / cell;
    const double toX = (std::max(a.x, b.x) - origin.x + widened) / cell;
    const double fromY = (std::min(a.y, b.y) - origin.y - widened) / cell;
    const double toY = (std::max(a.y, b.y) - origin.y + widened) / cell;
    if (!((std::floor(toX) - std::floor(fromX) + 1) * (std::floor(toY) - std::floor(fromY) + 1) <= maxCells)) {
      return false;
    }
    const int firstColumn = Clamp(fromX, columns);
    const int lastColumn = Clamp(toX, columns);
    int nVertices = 0;
    for (int row = Clamp(fromY, rows); row <= Clamp(toY, rows); ++row) {
      const std::size_t rowStart = static_cast<std::size_t>(row) * columns;
      nVertices += starts[rowStart + lastColumn + 1] - starts[rowStart + firstColumn];
    }
    if (nVertices > maxVertices) return false;
    for (int row = Clamp(fromY, rows); row <= Clamp(toY, rows); ++row) {
      const std::size_t rowStart = static_cast<std::size_t>(row) * columns;
      for (std::size_t cell = rowStart + firstColumn; cell <= rowStart + lastColumn; ++cell) {
        if (!groups.empty() && groups[cell] == skipped) continue;
        for (int i = starts[cell]; i < starts[cell + 1]; ++i) visit(vertices[i]);
      }
    }
    return true;
  }

 private:
  static constexpr double maxCells = 36;
  static constexpr int maxVertices = 64;

  static int Clamp(double place, int count) {
    return static_cast<int>(std::clamp(std::floor(place), 0.0, count - 1.0));
  }
  int Column(float x) const { return static_cast<int>(std::floor((x - origin.x) / cell)); }
  int Row(float y) const { return static_cast<int>(std::floor((y - origin.y) / cell)); }
  std::size_t CellOf(const Vector2& point) const {
    return static_cast<std::size_t>(Clamp((point.y - origin.y) / cell, rows)) * columns +
           Clamp((point.x - origin.x) / cell, columns);
  }

  Spot origin{};
  double cell = 1;
  double magnitude = 0;
  int columns = 1;
  int rows = 1;
  /// Where each cell's vertices begin in `vertices`, row after row, and where the last ends.
  std::vector<int> starts;
  std::vector<int> vertices;
};

/// The least distance from a vertex to an edge that does not end at it, or between the two ends of an edge.
double SmallestGap(const Rings& rings, const VertexTree& tree, const VertexGrid& grid) {
  double smallestSq = infinity;
  for (int i = 0; i < rings.Count(); ++i) {
    const Spot a = rings.At(i);
    const Spot b = rings.At(rings.Next(i));
    smallestSq = std::min(smallestSq, (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  }
  for (int edge = 0; edge < rings.Count(); ++edge) {
    const int next = rings.Next(edge);
    const Spot a = rings.At(edge);
    const Spot b = rings.At(next);
    const auto visit = [&](int v) {
      if (v != edge && v != next) smallestSq = std::min(smallestSq, FootOn(rings.At(v), a, b).distanceSq);
    };
    if (!grid.ForEachNear(a, b, std::sqrt(smallestSq), {}, VertexTree::mixed, visit)) {
      tree.ForEachNear(a, b, 0, smallestSq, {}, VertexTree::mixed, visit);
    }
  }
  return std::sqrt(smallestSq);
}

/// The distance from the largest coordinate of the figure to the next float.
float FloatStep(const Rings& rings) {
  float largest = 0;
  for (const Vector2& point : rings.points) largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
  return std::nextafter(largest, std::numeric_limits<float>::infinity()) - largest;
}

/// The slit's width must keep its copies of a point apart in floats, and its sides clear of every other edge.
void CheckWidth(const Rings& rings, const VertexTree& tree, const VertexGrid& grid, float edgeOffsetEpsilon) {
  if (edgeOffsetEpsilon == 0) return;
  const float lowest = 2 * FloatStep(rings);
  if (!(edgeOffsetEpsilon >= lowest)) {
    throw std::invalid_argument(
        fmt::format("edgeOffsetEpsilon {} is below {}, two float steps at the figure's coordinates, and not 0",
                    edgeOffsetEpsilon, lowest));
  }
  const double highest = SmallestGap(rings, tree, grid) / 4;
  if (edgeOffsetEpsilon > highest) {
    throw std::invalid_argument(fmt::format("edgeOffsetEpsilon {} is above {}, a quarter of the figure's smallest gap",
                                            edgeOffsetEpsilon, highest));
  }
}

/// The shortest way between two rings: from a vertex of one to its foot on an edge of the other.
struct Bridge {
  double distanceSq;
  int vertex;
  int edge;
  double t;
};

class Components {
 public:
  explicit Components(int count) : parents(count) { std::iota(parents.begin(), parents.end(), 0); }
  int Find(int i) {
    while (parents[i] != i) i = parents[i] = parents[parents[i]];
    return i;
  }
  bool Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    parents[a] = b;
    return true;
  }

 private:
  std::vector<int> parents;
};

/// One key for a pair of rings, whichever comes first.
std::uint64_t KeyOf(int ring, int other) {
  return static_cast<std::uint64_t>(std::min(ring, other)) << 32 | static_cast<std::uint32_t>(std::max(ring, other));
}

/// The bridges of a tree that joins every ring, shortest first: each is the shortest way between the two groups of
/// rings that it joins. No ring crosses such a bridge, nor does another of them, and it runs clear of all else by the
/// distance to its nearer end, up to near its length; so a slit along it fits wherever the gaps are four times its
/// width. Only pairs of rings that come within a reach are weighed, and the reach doubles until they join.
std::vector<Bridge> ShortestBridges(const Rings& rings, const VertexTree& tree, const VertexGrid& grid) {
  // Of each pair of rings joined by the last round's tree or found since, the shortest way that an edge has found yet:
  // exact for rings nearer than the reach, in groups that the bridges within the reach have not yet joined. Once the
  // tree's longest bridge is within the reach, it is the tree of exact ones.
  std::unordered_map<std::uint64_t, Bridge> shortest;
  const auto [left, right] = std::ranges::minmax(rings.points, {}, &Vector2::x);
  const auto [bottom, top] = std::ranges::minmax(rings.points, {}, &Vector2::y);
  const double width = double{right.x} - left.x;
  const double height = double{top.y} - bottom.y;
  const double diagonalSq = width * width + height * height;
  // The shortest edge: where vertices crowd together, a first reach as wide as their spacing would be were they spread
  // evenly takes in a great many of them for each edge, while each doubling from below costs but a look at each edge.
  double shortestSq = infinity;
  for (int i = 0; i < rings.Count(); ++i) {
    const Spot a = rings.At(i);
    const Spot b = rings.At(rings.Next(i));
    if (const double lengthSq = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y); lengthSq > 0) {
      shortestSq = std::min(shortestSq, lengthSq);
    }
  }
  double reach = std::sqrt(shortestSq);
  if (!(reach < infinity)) reach = std::max(width, height);
  if (!(reach > 0)) reach = 1;
  Components components(rings.RingCount());
  // The shortest way from the edge to each ring that it has found, and where each ring stands in that list, or -1.
  std::vector<std::pair<int, Bridge>> nearest;
  std::vector<int> placeOf(rings.RingCount(), -1);
  // For each edge, how far it has searched, and how near the vertices that it has not seen may come: it searches
  // again only once the reach gets there. All squared.
  std::vector<double> searchedSq(rings.Count(), 0);
  std::vector<double> unseenSq(rings.Count(), 0);
  // The groups of the boxes and cells, and how many bridges within the reach had joined the rings when they were
  // found: bridges within the reach stay in the tree, in their order, so the same count gives the same groups.
  std::vector<int> groups;
  std::vector<int> cellGroups;
  int nGrouped = -1;
  int nJoined = 0;
  for (;; reach *= 2) {
    const auto groupOf = [&](int point) { return components.Find(rings.ring[point]); };
    if (nJoined != nGrouped) {
      groups = tree.SoleGroups(groupOf);
      cellGroups = grid.SoleGroups(groupOf);
      nGrouped = nJoined;
    }
    for (int edge = 0; edge < rings.Count(); ++edge) {
      const Spot a = rings.At(edge);
      const Spot b = rings.At(rings.Next(edge));
      const int ring = rings.ring[edge];
      const int group = groupOf(edge);
      double reachSq = reach * reach;
      if (reachSq < unseenSq[edge]) continue;
      nearest.clear();
      const auto visit = [&](int v) {
        if (groupOf(v) == group) return;
        const int other = rings.ring[v];
        const Foot foot = FootOn(rings.At(v), a, b);
        if (placeOf[other] < 0) {
          placeOf[other] = PelkoLib::Count(nearest);
          nearest.emplace_back(other, Bridge{foot.distanceSq, v, edge, foot.t});
        } else if (Bridge& seen = nearest[placeOf[other]].second; foot.distanceSq < seen.distanceSq) {
          seen = {foot.distanceSq, v, edge, foot.t};
        }
      };
      // The grid sees all within the reach, and perhaps no more.
      unseenSq[edge] = grid.ForEachNear(a, b, reach, cellGroups, group, visit)
                           ? reachSq
                           : tree.ForEachNear(a, b, searchedSq[edge], reachSq, groups, group, visit);
      searchedSq[edge] = reachSq;
      for (const auto& [other, bridge] : nearest) {
        placeOf[other] = -1;
        const auto [it, added] = shortest.try_emplace(KeyOf(ring, other), bridge);
        if (!added && bridge.distanceSq < it->second.distanceSq) it->second = bridge;
      }
    }
    std::vector<std::pair<std::uint64_t, Bridge>> candidates(shortest.begin(), shortest.end());
    std::ranges::sort(candidates, [](const auto& x, const auto& y) {
      return x.second.distanceSq != y.second.distanceSq ? x.second.distanceSq < y.second.distanceSq : x.first < y.first;
    });
    Components joined(rings.RingCount());
    std::vector<Bridge> bridges;
    for (const auto& [key, bridge] : candidates) {
      if (joined.Join(rings.ring[bridge.vertex], rings.ring[bridge.edge])) bridges.push_back(bridge);
    }
    components = Components(rings.RingCount());
    nJoined = 0;
    for (const Bridge& bridge : bridges) {
      if (bridge.distanceSq <= reach * reach) {
        components.Join(rings.ring[bridge.vertex], rings.ring[bridge.edge]);
        ++nJoined;
      }
    }
    // A way left out of the tree is the longest on a cycle of ways kept, and stays so as shorter ones are found: only
    // the tree's ways can join the next round's tree, which keeps the ways weighed as few as the rings.
    shortest.clear();
    for (const Bridge& bridge : bridges)
      shortest.emplace(KeyOf(rings.ring[bridge.vertex], rings.ring[bridge.edge]), bridge);
    // Once the reach spans the figure, every pair of rings is weighed, and they join.
    if (PelkoLib::Count(bridges) == rings.RingCount() - 1 &&
        (bridges.empty() || bridges.back().distanceSq <= reach * reach || reach * reach >= diagonalSq)) {
      return bridges;
    }
  }
}

/// One end of a slit, at a vertex or inside an edge.
struct End {
  int ring;
  /// The vertex, or the edge that the end lies inside.
  int vertex;
  int edge;
  double t;
  Spot at;
  int slit;
  /// The slit's direction from here, as an angle counter-clockwise from the way on along the ring.
  double angle = 0;
  /// The figure's angle here, counter-clockwise from the way on to the way back: a half turn inside an edge.
  double opening = std::numbers::pi;
  /// The ways on and back along the ring, as unit vectors.
  Spot on{};
  Spot back{};
  /// The end's place in its ring's walk.
  int token = 0;
};

/// A float point next to `foot`, on the edge from a to b or on the figure's side of it, so that a slit of no width to
/// it leaves the figure nowhere.
Vector2 OnFigureSide(const Spot& a, const Spot& b, const Spot& foot) {
  const auto around = [](double value) {
    float below = static_cast<float>(value);
    if (below > value) below = std::nextafter(below, -std::numeric_limits<float>::infinity());
    return std::array{below, std::nextafter(below, std::numeric_limits<float>::infinity())};
  };
  Vector2 best(static_cast<float>(foot.x), static_cast<float>(foot.y));
  double bestSq = infinity;
  for (const float x : around(foot.x)) {
    for (const float y : around(foot.y)) {
      const double distanceSq = (x - foot.x) * (x - foot.x) + (y - foot.y) * (y - foot.y);
      if (Turn(a, b, {x, y}) >= 0 && distanceSq < bestSq) {
        best = {x, y};
        bestSq = distanceSq;
      }
    }
  }
  return best;
}

/// The ends of the bridges. A foot that falls inside an edge is moved twice the slit's width from the edge's ends, so
/// that the slit's copies of it stay beside that edge.
std::vector<End> EndsOf(const Rings& rings, std::span<const Bridge> bridges, float edgeOffsetEpsilon) {
  std::vector<End> ends;
  for (int slit = 0; slit < PelkoLib::Count(bridges); ++slit) {
    const Bridge& bridge = bridges[slit];
    const int from = bridge.edge;
    const int to = rings.Next(from);
    const Spot a = rings.At(from);
    const Spot b = rings.At(to);
    End foot{rings.ring[from], -1, from, bridge.t, {}, slit};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (edgeOffsetEpsilon > 0 && bridge.t > 0 && bridge.t < 1) {
      const double margin = 2 * edgeOffsetEpsilon / length;
      foot.t = std::clamp(bridge.t, std::min(margin, 0.5), std::max(1 - margin, 0.5));
      foot.at = {a.x + foot.t * (b.x - a.x), a.y + foot.t * (b.y - a.y)};
    } else {
      const Vector2 point = bridge.t <= 0 ? rings.points[from]
                            : bridge.t >= 1
                                ? rings.points[to]
                                : OnFigureSide(a, b, {a.x + bridge.t * (b.x - a.x), a.y + bridge.t * (b.y - a.y)});
      foot.at = ToSpot(point);
      if (point == rings.points[from]) foot.vertex = from;
      if (point == rings.points[to]) foot.vertex = to;
    }
    ends.push_back(foot);
    ends.push_back({rings.ring[bridge.vertex], bridge.vertex, -1, 0, rings.At(bridge.vertex), slit});
  }
  return ends;
}

/// Whether the way from `end` toward `point` starts into the figure, along an edge included.
bool OpensToward(const Rings& rings, const End& end, const Spot& point) {
  if (end.vertex < 0) return Turn(rings.At(end.edge), rings.At(rings.Next(end.edge)), point) > 0;
  const Spot corner = rings.At(end.vertex);
  const Spot previous = rings.At(rings.Previous(end.vertex));
  const Spot next = rings.At(rings.Next(end.vertex));
  if (Turn(corner, previous, next) > 0) return Turn(corner, next, point) >= 0 || Turn(corner, point, previous) >= 0;
  return Turn(corner, previous, point) <= 0 && Turn(corner, point, next) <= 0;
}

struct Token {
  Vector2 point;
  /// The slit's end here, or -1 for a vertex that no slit leaves.
  int end;
};

/// Walks every ring in its own order, and over each slit into the ring at its other end and round that, so that the
/// sides of each slit run `edgeOffsetEpsilon` to either side of it.
std::vector<Vector2> Walk(const Rings& rings, std::vector<End>& ends, float edgeOffsetEpsilon) {
  // Along each ring the ends come in the order of their places, and the slits that leave one place in the order in
  // which the walk meets them: from the way back round to the way on.
  const auto unit = [](const Spot& from, const Spot& to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    return Spot{(to.x - from.x) / length, (to.y - from.y) / length};
  };
  const auto turn = [](const Spot& from, const Spot& to) {
    const double angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
  };
  for (std::size_t i = 0; i < ends.size(); ++i) {
    End& end = ends[i];
    const int from = end.vertex >= 0 ? end.vertex : end.edge;
    end.on = unit(end.at, rings.At(rings.Next(from)));
    end.back = unit(end.at, rings.At(end.vertex >= 0 ? rings.Previous(from) : from));
    end.angle = turn(end.on, unit(end.at, ends[i ^ 1].at));
    if (end.vertex >= 0) end.opening = turn(end.on, end.back);
  }
  std::vector<int> order(ends.size());
  std::iota(order.begin(), order.end(), 0);
  const auto place = [&](const End& end) {
    return end.vertex >= 0 ? std::pair{end.vertex, 0.0} : std::pair{end.edge, end.t};
  };
  std::ranges::sort(order, [&](int x, int y) {
    const End& a = ends[x];
    const End& b = ends[y];
    return place(a) != place(b) ? place(a) < place(b) : a.angle > b.angle;
  });

  std::vector<std::vector<Token>> tokens(rings.RingCount());
  auto next = order.begin();
  for (int v = 0; v < rings.Count(); ++v) {
    std::vector<Token>& walk = tokens[rings.ring[v]];
    const auto add = [&](int end) {
      ends[end].token = PelkoLib::Count(walk);
      walk.push_back({rings.points[v], end});
    };
    bool left = false;
    for (; next != order.end() && ends[*next].vertex == v; ++next) {
      add(*next);
      left = true;
    }
    if (!left) walk.push_back({rings.points[v], -1});
    for (; next != order.end() && ends[*next].vertex < 0 && ends[*next].edge == v; ++next) add(*next);
  }

  const auto direction = [&](int end) { return unit(ends[end].at, ends[end ^ 1].at); };
  // The unit normal of a slit toward one of its sides, looking from this end to the other: 1 for the right, -1 for the
  // left.
  const auto side = [&](int end, double sign) {
    const Spot u = direction(end);
    return Spot{sign * u.y, -sign * u.x};
  };
  // The copies of a slit's end stand `edgeOffsetEpsilon` to its sides.
  const auto copy = [&](int end, double sign) {
    const Spot n = side(end, sign);
    return Vector2(static_cast<float>(ends[end].at.x + n.x * edgeOffsetEpsilon),
                   static_cast<float>(ends[end].at.y + n.y * edgeOffsetEpsilon));
  };
  // Where a side of a slit and a line less than half a turn from it meet, once each is moved `edgeOffsetEpsilon` along
  // its normal toward the other: at most twice the width off when they are at least a sixth of a turn apart. Taken
  // from the normals, which stay apart as the two lines come to lie on one line, where it is the copy itself.
  const auto corner = [&](int end, double sign, const Spot& normal) {
    const Spot n = side(end, sign);
    const double scale = edgeOffsetEpsilon / (1 + n.x * normal.x + n.y * normal.y);
    return Vector2(static_cast<float>(ends[end].at.x + (n.x + normal.x) * scale),
                   static_cast<float>(ends[end].at.y + (n.y + normal.y) * scale));
  };
  // Between two slits that leave one place less than half a turn apart, the way back over the first and the way out
  // over the second would cross short of their copies: they turn where they meet instead. Slits of a tree of shortest
  // ways are at least a sixth of a turn apart.
  const auto meets = [&](int first, int second) {
    return edgeOffsetEpsilon > 0 && ends[first].angle - ends[second].angle < std::numbers::pi;
  };
  // Beside a way along the ring less than half a turn off, a copy stands off that way too, into the figure: at a sharp
  // corner the ring turns back within a float step of the line across the slit, where a copy on that line could fall on
  // its far side. Slits of shortest ways leave a vertex or an edge more than a sixth of a turn off the ring.
  const auto beside = [&](int end, double sign) {
    const End& here = ends[end];
    const double sector = sign > 0 ? here.angle : here.opening - here.angle;
    if (edgeOffsetEpsilon == 0 || !(sector > std::numbers::pi / 3 && sector < std::numbers::pi)) {
      return copy(end, sign);
    }
    return corner(end, sign, sign > 0 ? Spot{-here.on.y, here.on.x} : Spot{here.back.y, -here.back.x});
  };
  const auto together = [&](int first, int second) {
    return first >= 0 && first != second && ends[first].at.x == ends[second].at.x &&
           ends[first].at.y == ends[second].at.y;
  };
  const auto after = [&](int ring, int token) {
    const std::vector<Token>& walk = tokens[ring];
    const int end = walk[token].end;
    const int next = walk[(token + 1) % PelkoLib::Count(walk)].end;
    if (!together(next, end)) return beside(end, 1);
    return meets(end, next) ? corner(end, 1, side(next, -1)) : copy(end, 1);
  };
  const auto before = [&](int ring, int token) {
    const std::vector<Token>& walk = tokens[ring];
    const int end = walk[token].end;
    const int previous = walk[(token + PelkoLib::Count(walk) - 1) % PelkoLib::Count(walk)].end;
    if (!together(previous, end)) return beside(end, -1);
    return meets(previous, end) ? corner(end, -1, side(previous, 1)) : copy(end, -1);
  };
  std::vector<Vector2> outline;
  const auto emit = [&](const Vector2& point) {
    if (outline.empty() || outline.back() != point) outline.push_back(point);
  };

  struct Visit {
    int ring;
    int entry;
    int done = 0;
    int current = -1;
  };
  std::vector<Visit> visits{{0, -1}};
  while (!visits.empty()) {
    Visit& visit = visits.back();
    const std::vector<Token>& walk = tokens[visit.ring];
    const int count = PelkoLib::Count(walk);
    if (visit.done == (visit.entry < 0 ? count : count - 1)) {
      if (visit.entry >= 0) emit(before(visit.ring, visit.entry));
      visits.pop_back();
      if (!visits.empty()) emit(after(visits.back().ring, visits.back().current));
      continue;
    }
    visit.current = visit.entry < 0 ? visit.done : (visit.entry + 1 + visit.done) % count;
    ++visit.done;
    const Token& token = walk[visit.current];
    if (token.end < 0) {
      emit(token.point);
      continue;
    }
    const End& other = ends[token.end ^ 1];
    emit(before(visit.ring, visit.current));
    emit(after(other.ring, other.token));
    visits.push_back({other.ring, other.token});
  }
  return outline;
}

}  // namespace

std::vector<Vector2> Combine(Polygon polygon, Polygon hole, float edgeOffsetEpsilon) {
  std::vector<std::vector<Vector2>> holes{{hole.begin(), hole.end()}};
  return CombineAll(polygon, holes, edgeOffsetEpsilon);
}

std::vector<Vector2> CombineAll(Polygon path, std::span<std::vector<Vector2>> holes, float edgeOffsetEpsilon) {
  std::ranges::stable_sort(holes, std::ranges::greater(), RightmostX);
  Rings rings;
  rings.Add(path);
  for (const std::vector<Vector2>& hole : holes) rings.Add(hole);
  for (const Vector2& point : rings.points) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
      throw std::invalid_argument(fmt::format("the figure's point ({}, {}) is not finite", point.x, point.y));
    }
  }
  const VertexTree tree(rings);
  const VertexGrid grid(rings);
  CheckWidth(rings, tree, grid, edgeOffsetEpsilon);
  if (holes.empty()) return rings.points;

  const std::vector<Bridge> bridges = ShortestBridges(rings, tree, grid);
  // A new point on an edge lies up to a float step off it, and could pass a vertex of another ring that near.
  const double shortest = std::sqrt(bridges.front().distanceSq);
  if (const float twoSteps = 2 * FloatStep(rings); shortest < twoSteps) {
    const Vector2& point = rings.points[bridges.front().vertex];
    throw std::invalid_argument(
        fmt::format("the figure's rings come {} apart at ({}, {}), less than {}, two float steps "
                    "at its coordinates",
                    shortest, point.x, point.y, twoSteps));
  }
  std::vector<End> ends = EndsOf(rings, bridges, edgeOffsetEpsilon);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const End& other = ends[i ^ 1];
    if (!OpensToward(rings, ends[i], other.at)) {
      throw std::invalid_argument(
          fmt::format("the ring at ({}, {}) is not a clockwise hole inside the outline and apart from the other holes",
                      other.at.x, other.at.y));
    }
  }
  std::vector<Vector2> outline = Walk(rings, ends, edgeOffsetEpsilon);
  // A copy of a slit's end that its reckoning lost stops here, rather than reach the caller as a point in no place.
  if (const auto lost = std::ranges::find_if_not(
          outline, [](const Vector2& point) { return std::isfinite(point.x) && std::isfinite(point.y); });
      lost != outline.end()) {
    throw std::logic_error(
        fmt::format("point {} of the outline, ({}, {}), is not finite", lost - outline.begin(), lost->x, lost->y));
  }
  return outline;
}

}  // namespace PelkoLib::Math::PolygonMath
